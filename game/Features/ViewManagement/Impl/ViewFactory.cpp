/*
 * Turns a view type into a live view. CreateView reads the layer from the library's template copy,
 * finds the matching container on or below its own object, instantiates the prefab there,
 * subscribes to the new view's close and passes the arguments. The close comes back through
 * OnViewClosed, which ends the subscription and raises ViewClosed for the listeners.
 * CloseMainViews only asks views to close; those created here report it along that same path.
 * Template lookups need the library reference to be set, and Library() throws otherwise.
 */
#include "Features/ViewManagement/Impl/ViewFactory.h"

#include "engine/Assets/FieldList.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"

#include <string>

namespace Features::ViewManagement::Impl {

using Features::ViewManagement::ABaseViewComponent;
using Features::ViewManagement::IViewComponent;
using Features::ViewManagement::ViewArguments;
using Features::ViewManagement::Data::ViewLayer;
using Features::ViewManagement::Impl::ViewContainer;

namespace {
// The argument of DescribeEnum only picks the overload by its type. A value outside the enum
// matches no entry and is given as its number, so a layer of 7 reads "7" in the error text.
std::string LayerName(ViewLayer layer) {
    for (const auto& entry : DescribeEnum(layer)) {
        if (entry.value == layer) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(layer));
}
} // namespace

void ViewFactory::Construct(std::shared_ptr<Engine::IObjectResolver> container) {
    _container = Engine::ThrowIfNull(std::move(container), "container");
}

Engine::Ref<IViewComponent> ViewFactory::GetPrefabForView(std::type_index viewType) {
    const Engine::Ref<ABaseViewComponent> view = Library().GetPrefabForView(viewType);
    return Engine::Ref<IViewComponent>(view.TryGet());
}

Engine::Ref<IViewComponent> ViewFactory::CreateView(std::type_index viewType, const ViewArguments& args) {
    ViewsLibrary& library = Library();
    // Two results of the same lookup: the inert view tells the layer, the prefab is what gets
    // copied.
    const Engine::Ref<ABaseViewComponent> templateView = library.GetPrefabForView(viewType);
    const ViewsLibrary::ViewTemplate& prefab = library.GetTemplateForView(viewType);
    if (!templateView || !prefab) {
        throw Engine::InvalidOperationError("ViewFactory: the template for the view type is gone");
    }
    ViewContainer* container = GetContainerForLayer(templateView->Layer());
    if (!container) {
        throw Engine::InvalidOperationError("ViewFactory: no active ViewContainer for layer " +
                                            LayerName(templateView->Layer()) + " below " + gameObject().name());
    }
    Engine::Transform* parent = &container->transform();
    Engine::GameObject* copy =
        _container ? _container->Instantiate(prefab.Get(), parent) : Engine::Instantiate(prefab.Get(), parent);
    // The library keyed this template by its root's first view, so the copy's first view is it.
    auto* view = copy ? copy->GetComponent<ABaseViewComponent>() : nullptr;
    if (!view) {
        Engine::Object::Destroy(copy);
        throw Engine::InvalidOperationError("ViewFactory: the copy of " + prefab.Get().path() + " has no view");
    }
    // Subscribed before SetData, so a view that closes while it takes its arguments is still
    // reported.
    view->AddViewClosed(Engine::Bind(this, &ViewFactory::OnViewClosed));
    view->SetData(args);
    return Engine::Ref<IViewComponent>(view);
}

void ViewFactory::CloseMainViews() {
    CloseOpenViews(GetContainerForLayer(ViewLayer::MainView));
}

// Searched afresh on each call, so a container that was switched on or off, or given another
// layer, counts from the next call.
ViewContainer* ViewFactory::GetContainerForLayer(ViewLayer layer) {
    for (ViewContainer* container : gameObject().GetComponentsInChildren<ViewContainer>(false)) {
        if (container && container->Layer() == layer) {
            return container;
        }
    }
    return nullptr;
}

void ViewFactory::OnDestroy() {
    _container.reset();
}

void ViewFactory::OnViewClosed(IViewComponent* view) {
    // Unsubscribing first means a view that raises ViewClosed again is not reported again.
    if (view) {
        // Removal relies on Bind with the same object and method giving a delegate equal to the
        // one added in CreateView.
        view->RemoveViewClosed(Engine::Bind(this, &ViewFactory::OnViewClosed));
    }
    ViewClosed.Invoke(view);
}

void ViewFactory::CloseOpenViews(ViewContainer* container) {
    if (!container || container->transform().childCount() == 0) {
        return;
    }
    // Held as handles: a close may destroy views, or open new ones, while the list is walked.
    std::vector<Engine::Ref<IViewComponent>> views;
    for (IViewComponent* view : container->gameObject().GetComponentsInChildren<IViewComponent>(false)) {
        views.emplace_back(view);
    }
    for (const Engine::Ref<IViewComponent>& view : views) {
        // A view destroyed by an earlier close in this loop gives null here and is skipped; one
        // opened meanwhile is not in the list and is not asked to close.
        if (IViewComponent* live = view.TryGet()) {
            live->CloseView();
        }
    }
}

ViewsLibrary& ViewFactory::Library() const {
    if (!_viewsLibrary) {
        throw Engine::InvalidOperationError("ViewFactory: no views library is set on " + gameObject().name());
    }
    return *_viewsLibrary.Get();
}

void ViewFactory::Describe(Engine::FieldList<ViewFactory>& fields) {
    fields.Field("_viewsLibrary", &ViewFactory::_viewsLibrary);
}

} // namespace Features::ViewManagement::Impl
