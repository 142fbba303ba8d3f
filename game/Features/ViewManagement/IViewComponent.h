#pragma once
// What the view manager and factory know of a view. Marker interfaces of concrete views that
// count as view lookup keys derive from this one *virtually*
// (`class IMenuView : public virtual IViewComponent {}`), so that a view class deriving from
// ABaseViewComponent and from its marker has one IViewComponent.
#include "Features/ViewManagement/Data/ViewLayer.h"
#include "Features/ViewManagement/ViewArguments.h"
#include "engine/Objects/Delegate.h"

namespace Features::ViewManagement {

class IViewComponent {
  public:
    /// Takes the view that has finished closing.
    using ViewClosedHandler = Engine::Delegate<IViewComponent*>;

    virtual ~IViewComponent() = default;

    virtual Data::ViewLayer Layer() const = 0;
    /// ViewClosed: raised once a view has finished closing (component-event rules: a handler
    /// added twice runs twice, removal takes the most recent equal one).
    virtual void AddViewClosed(ViewClosedHandler handler) = 0;
    virtual void RemoveViewClosed(const ViewClosedHandler& handler) = 0;
    /// Hands the view its opening arguments (see each view for what it reads).
    virtual void SetData(const ViewArguments& args) = 0;
    /// Starts closing the view.
    virtual void CloseView() = 0;
};

} // namespace Features::ViewManagement
