#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::Towers::Data {

/// Whether a tower fights normally or waits to be chosen for an ingredient.
enum class TowerMode : std::int32_t { Default = 0, IngredientPlacement = 1 };

constexpr std::array<Engine::EnumName<TowerMode>, 2> DescribeEnum(TowerMode) {
    return {{{"Default", TowerMode::Default}, {"IngredientPlacement", TowerMode::IngredientPlacement}}};
}

} // namespace Features::Towers::Data
