#pragma once
#include "Features/ViewManagement/IViewComponent.h"
#include "Features/ViewManagement/ViewArguments.h"
#include "engine/Objects/Ref.h"

#include <typeindex>

namespace Features::ViewManagement {

/// Creates views from their templates under the container of their layer and reports each
/// created view's close once.
class IViewFactory {
  public:
    using ViewClosedHandler = Features::ViewManagement::IViewComponent::ViewClosedHandler;

    virtual ~IViewFactory() = default;

    /// Raised with each view this factory created, once, when that view has closed.
    virtual void AddViewClosed(ViewClosedHandler handler) = 0;
    virtual void RemoveViewClosed(const ViewClosedHandler& handler) = 0;
    /// The template's view for `viewType`; an unset Ref when the library gives none. The
    /// template view is inert (never awoken): read its layer and type, don't drive it.
    virtual Engine::Ref<Features::ViewManagement::IViewComponent> GetPrefabForView(std::type_index viewType) = 0;
    /// Creates the view (injected before it wakes when the factory has a resolver), subscribes
    /// to its close, hands it `args` and returns it.
    virtual Engine::Ref<Features::ViewManagement::IViewComponent>
    CreateView(std::type_index viewType, const Features::ViewManagement::ViewArguments& args) = 0;
    /// Asks every view under the main layer's container to close.
    virtual void CloseMainViews() = 0;
};

} // namespace Features::ViewManagement
