#pragma once
#include "engine/Objects/Ref.h"

#include <typeindex>

namespace Features::ViewManagement {

class ABaseViewComponent;

/// The authored list of view templates, found by view type.
class IViewsLibrary {
  public:
    virtual ~IViewsLibrary() = default;

    /// The template's view for `viewType` (its class, a marker interface it implements, or
    /// IViewComponent). Throws InvalidOperationError "No prefab defined for view type: X" when
    /// no template declares it.
    virtual Engine::Ref<Features::ViewManagement::ABaseViewComponent> GetPrefabForView(std::type_index viewType) = 0;
};

} // namespace Features::ViewManagement
