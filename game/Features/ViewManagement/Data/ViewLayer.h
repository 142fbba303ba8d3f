#pragma once
// The layer a view opens on. The number is also the layer's rank: a higher layer lies above a
// lower one and takes the focus from it. There is no layer 0.
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::ViewManagement::Data {

enum class ViewLayer : std::int32_t {
    MainView = 1,      ///< full-screen views; opening one closes the others
    PopupView = 2,     ///< popups over a main view
    ExceptionView = 3, ///< highest layer
};

constexpr std::array<Engine::EnumName<ViewLayer>, 3> DescribeEnum(ViewLayer) {
    return {{{"MainView", ViewLayer::MainView},
             {"PopupView", ViewLayer::PopupView},
             {"ExceptionView", ViewLayer::ExceptionView}}};
}

/// Every layer, lowest first: the order in which focus is handed out.
inline constexpr std::array<ViewLayer, 3> AllViewLayers = {ViewLayer::MainView, ViewLayer::PopupView,
                                                           ViewLayer::ExceptionView};

} // namespace Features::ViewManagement::Data
