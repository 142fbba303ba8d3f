/*
 * Decides whether a view request runs now or waits, and which views have the focus.
 * OpenViewInternal gets the template's layer from the factory, then either queues the request or
 * creates the view and records it in _openedLayers and _activeViews. The factory's close event
 * leads to OnViewClosed, which clears those records and sends the oldest waiting request through
 * OpenViewInternal again. The factory must be set before Awake: without that subscription no close
 * is noticed and the queues do not advance.
 */
#include "Features/ViewManagement/Impl/ViewManagerService.h"

#include "engine/Assets/FieldList.h"
#include "engine/Injection/TypeName.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

#include <algorithm>
#include <exception>

namespace Features::ViewManagement::Impl {

using Features::ViewManagement::IViewComponent;
using Features::ViewManagement::ViewArguments;
using Features::ViewManagement::Data::AllViewLayers;

// Seeds every layer, so loops over the maps meet an empty queue or list for an unused layer.
ViewManagerService::ViewManagerService() {
    for (Layer layer : AllViewLayers) {
        _viewsToOpenQueue[layer];
        _activeViews[layer];
    }
}

void ViewManagerService::Awake() {
    if (!_viewFactory) {
        Engine::Log::Warning("ViewManagerService: no view factory is set on " + gameObject().name());
        return;
    }
    _viewFactory->AddViewClosed(Engine::Bind(this, &ViewManagerService::OnViewClosed));
}

void ViewManagerService::OnDestroy() {
    if (_viewFactory) {
        _viewFactory->RemoveViewClosed(Engine::Bind(this, &ViewManagerService::OnViewClosed));
    }
    _openedLayers.clear();
    _viewsToOpenQueue.clear();
    for (auto& [layer, views] : _activeViews) {
        views.clear();
    }
    _activeViews.clear();
}

void ViewManagerService::OpenViewOfType(std::type_index viewType, ViewArguments args) {
    OpenViewInternal(viewType, std::move(args));
}

void ViewManagerService::CloseMainViews() {
    Factory().CloseMainViews();
}

void ViewManagerService::WithdrawViewOfType(std::type_index viewType) {
    const std::optional<std::type_index> viewClass = ViewClassOf(viewType);
    if (!viewClass) {
        return;
    }
    // Dropped first: closing an open one at once would start the next request of its queue.
    for (auto& entry : _viewsToOpenQueue) {
        // viewClass holds a value here, so a pending type that resolves to none never equals it
        // and stays queued.
        std::erase_if(entry.second,
                      [&](const PendingOpen& pending) { return ViewClassOf(pending.viewType) == viewClass; });
    }
    for (Layer layer : AllViewLayers) {
        // A copy: a view without close animation leaves the list while it closes.
        const std::vector<ViewRef> views = _activeViews[layer];
        for (const ViewRef& view : views) {
            auto* live = dynamic_cast<Features::ViewManagement::ABaseViewComponent*>(view.TryGet());
            if (live && std::type_index(typeid(*live)) == *viewClass && !live->IsClosing()) {
                live->CloseView();
            }
        }
    }
}

void ViewManagerService::DropQueuedViews(Layer layer) {
    _viewsToOpenQueue[layer].clear();
}

// typeid on the dereferenced view gives its dynamic class, so a marker interface and the class
// itself can lead to the same result. The catch also covers a missing factory, which makes a
// withdrawal do nothing instead of throwing.
std::optional<std::type_index> ViewManagerService::ViewClassOf(std::type_index viewType) const {
    try {
        const Engine::Ref<IViewComponent> prefab = Factory().GetPrefabForView(viewType);
        if (const IViewComponent* view = prefab.TryGet()) {
            return std::type_index(typeid(*view));
        }
    } catch (const std::exception&) {
        // An unknown type names no view, so nothing of it is open or waiting.
    }
    return std::nullopt;
}

void ViewManagerService::OpenViewInternal(std::type_index viewType, ViewArguments args) {
    ViewFactory& factory = Factory();
    // Looked up before any change: an unknown type throws here with views and queues untouched.
    const Engine::Ref<IViewComponent> prefab = factory.GetPrefabForView(viewType);
    if (!prefab) {
        throw Engine::InvalidOperationError("No prefab defined for view type: " +
                                            Engine::SimpleTypeName(Engine::ReadableTypeName(viewType)));
    }
    const Layer layer = prefab->Layer();
    if (layer == Layer::MainView) {
        // A main view without close animation closes at once and frees the layer for this call.
        factory.CloseMainViews();
    }
    // Checked after the close request, because that can change the answer. If the open main view
    // closes at once and nothing waits, the layer is free and the new view is created below; if it
    // is still animating, the request is queued until OnViewClosed.
    if (IsLayerOpened(layer)) {
        _viewsToOpenQueue[layer].push_back(PendingOpen{viewType, std::move(args)});
        return;
    }
    const Engine::Ref<IViewComponent> view = factory.CreateView(viewType, args);
    const Layer viewLayer = view->Layer();
    if (!IsLayerOpened(viewLayer)) {
        _openedLayers.push_back(viewLayer);
    }
    _activeViews[viewLayer].push_back(view);
    UpdateFocusBasedOnPriority();
}

void ViewManagerService::OnViewClosed(IViewComponent* view) {
    if (!view) {
        return;
    }
    const Layer layer = view->Layer();
    std::vector<ViewRef>& views = _activeViews[layer];
    const auto found =
        std::find_if(views.begin(), views.end(), [view](const ViewRef& active) { return active.Unchecked() == view; });
    if (found != views.end()) {
        views.erase(found);
    }
    // Freed before the next request starts; otherwise OpenViewInternal would find the layer
    // occupied and queue that request again.
    std::erase(_openedLayers, layer);
    std::vector<PendingOpen>& queue = _viewsToOpenQueue[layer];
    if (queue.empty()) {
        UpdateFocusBasedOnPriority();
        return;
    }
    // Taken off the queue before opening, since the nested call may add to or remove from this
    // same queue.
    PendingOpen next = std::move(queue.front());
    queue.erase(queue.begin());
    OpenViewInternal(next.viewType, std::move(next.args));
}

// Layers run from lowest to highest, so the last one with a view wins. With views on MainView (1)
// and PopupView (2) and none on ExceptionView (3), top ends as PopupView: the main view gets
// SetFocus(false), the popup SetFocus(true).
void ViewManagerService::UpdateFocusBasedOnPriority() {
    std::optional<Layer> top;
    for (Layer layer : AllViewLayers) {
        if (!_activeViews[layer].empty()) {
            top = layer;
        }
    }
    for (Layer layer : AllViewLayers) {
        // A copy: a focus handler may open or close views.
        const std::vector<ViewRef> views = _activeViews[layer];
        for (const ViewRef& view : views) {
            auto* live = dynamic_cast<Features::ViewManagement::ABaseViewComponent*>(view.TryGet());
            if (live) {
                live->SetFocus(top == layer);
            }
        }
    }
}

bool ViewManagerService::IsLayerOpened(Layer layer) const {
    return std::find(_openedLayers.begin(), _openedLayers.end(), layer) != _openedLayers.end();
}

ViewFactory& ViewManagerService::Factory() const {
    if (!_viewFactory) {
        throw Engine::InvalidOperationError("ViewManagerService: no view factory is set on " + gameObject().name());
    }
    return *_viewFactory.Get();
}

void ViewManagerService::Describe(Engine::FieldList<ViewManagerService>& fields) {
    fields.Field("_viewFactory", &ViewManagerService::_viewFactory);
}

} // namespace Features::ViewManagement::Impl
