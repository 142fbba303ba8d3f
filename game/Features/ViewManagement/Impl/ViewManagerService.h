#pragma once
// Keeps one open view per layer. A request for a free layer creates the view at once; one for
// an occupied layer waits at the end of that layer's queue and is opened when the occupying
// view reports its close (first in, first out, never across layers). A main-view request
// first asks the open main views to close. After every open and close the views of the
// highest occupied layer have the focus and all others lose it.
//
// Opening and closing may nest: a view's SetData, a close without animation and the start of
// a queued view can all run inside one OpenView call.
//
// Requests can be taken back: a view whose moment has passed (an offer after its battle ended,
// a popup waiting for a battle that was cleared) is withdrawn or dropped from its queue, so
// that no view opens over a screen where nobody can answer it. Views are matched by the class
// of their template, whichever lookup key they were requested under.
#include "Features/ViewManagement/IViewManagerService.h"
#include "Features/ViewManagement/Impl/ViewFactory.h"
#include "Features/ViewManagement/Data/ViewLayer.h"
#include "Features/ViewManagement/IViewComponent.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

#include <map>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::ViewManagement::Impl {

class ViewManagerService final : public Engine::Behaviour, public IViewManagerService {
    using Layer = Features::ViewManagement::Data::ViewLayer;

  public:
    using Interfaces = Engine::TypeList<IViewManagerService>;

    ViewManagerService();

    void OpenViewOfType(std::type_index viewType, Features::ViewManagement::ViewArguments args) override;
    void CloseMainViews() override;
    void WithdrawViewOfType(std::type_index viewType) override;
    void DropQueuedViews(Layer layer) override;

    /// For managers built in code (tests); scenes author _viewFactory. Set before Awake.
    void SetViewFactory(Engine::Ref<ViewFactory> factory) { _viewFactory = factory; }

    void Awake() override;
    void OnDestroy() override;

    /// Authored: _viewFactory.
    static void Describe(Engine::FieldList<ViewManagerService>& fields);

  private:
    using ViewRef = Engine::Ref<Features::ViewManagement::IViewComponent>;
    struct PendingOpen {
        std::type_index viewType;
        Features::ViewManagement::ViewArguments args;
    };

    void OpenViewInternal(std::type_index viewType, Features::ViewManagement::ViewArguments args);
    void OnViewClosed(Features::ViewManagement::IViewComponent* view);
    void UpdateFocusBasedOnPriority();
    bool IsLayerOpened(Layer layer) const;
    /// The class of the template that `viewType` names; none for an unknown type.
    std::optional<std::type_index> ViewClassOf(std::type_index viewType) const;
    ViewFactory& Factory() const;

    Engine::Ref<ViewFactory> _viewFactory;
    std::map<Layer, std::vector<PendingOpen>> _viewsToOpenQueue;
    std::vector<Layer> _openedLayers;
    std::map<Layer, std::vector<ViewRef>> _activeViews;
};

} // namespace Features::ViewManagement::Impl
