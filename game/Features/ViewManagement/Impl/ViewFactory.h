#pragma once
// Creates views from the library's templates under the ViewContainer of the template's layer
// (the containers lie on or below this component's object) and reports each created view's
// close once. With a resolver, every component of a new view is injected before any of them
// wakes; without one the view is a plain copy and nothing is injected.
#include "Features/ViewManagement/IViewFactory.h"
#include "Features/ViewManagement/Impl/ViewsLibrary.h"
#include "Features/ViewManagement/Impl/ViewContainer.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Injection/Injectable.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/Event.h"

#include <memory>
#include <typeindex>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::ViewManagement::Impl {

class ViewFactory final : public Engine::Injectable<ViewFactory, Engine::Behaviour>, public IViewFactory {
  public:
    using Interfaces = Engine::TypeList<IViewFactory>;

    /// Raised with each view this factory created, once, when it has closed.
    Engine::Event<Features::ViewManagement::IViewComponent*> ViewClosed;

    /// Throws ArgumentNullError "container" when the resolver is missing.
    void Construct(std::shared_ptr<Engine::IObjectResolver> container);

    void AddViewClosed(ViewClosedHandler handler) override { ViewClosed.Add(std::move(handler)); }
    void RemoveViewClosed(const ViewClosedHandler& handler) override { ViewClosed.Remove(handler); }
    Engine::Ref<Features::ViewManagement::IViewComponent> GetPrefabForView(std::type_index viewType) override;
    /// Throws InvalidOperationError for an unknown type, a layer without an active container
    /// or a template whose root lacks the view.
    Engine::Ref<Features::ViewManagement::IViewComponent>
    CreateView(std::type_index viewType, const Features::ViewManagement::ViewArguments& args) override;
    void CloseMainViews() override;

    /// The first active ViewContainer of `layer` on this object or below, in hierarchy order;
    /// nullptr when there is none.
    Features::ViewManagement::Impl::ViewContainer*
    GetContainerForLayer(Features::ViewManagement::Data::ViewLayer layer);

    /// For factories built in code (tests); scenes author _viewsLibrary.
    void SetViewsLibrary(Engine::Ref<ViewsLibrary> library) { _viewsLibrary = library; }

    void OnDestroy() override;

    /// Authored: _viewsLibrary.
    static void Describe(Engine::FieldList<ViewFactory>& fields);

  private:
    void OnViewClosed(Features::ViewManagement::IViewComponent* view);
    void CloseOpenViews(Features::ViewManagement::Impl::ViewContainer* container);
    ViewsLibrary& Library() const;

    Engine::Ref<ViewsLibrary> _viewsLibrary;
    std::shared_ptr<Engine::IObjectResolver> _container;
};

} // namespace Features::ViewManagement::Impl
