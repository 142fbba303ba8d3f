#pragma once
// The base of every view (the menu, the battle display, every popup): a component on the root
// of a view template, created by the view factory under its layer's container.
//
// Lifecycle: open (buttons live) -> closing (buttons dead, close animation playing; only with
// a close animation) -> closed (ViewClosed raised, scene object destroyed at the end of the
// frame). Focus is independent of it: the view manager grants and takes it; the first grant is
// silent (no OnFocus), later grants and every loss call OnFocus / OnUnfocus.
//
// A concrete view:
//     class MenuView : public Engine::Injectable<MenuView, ABaseViewComponent>, public IMenuView {
//       public:
//         void Construct(std::shared_ptr<ILocationManagementService> locations); // its own services
//         void SetData(const ViewArguments& args) override;
//         std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IMenuView>(); }
//         void Awake() override { ABaseViewComponent::Awake(); ... }  // base step first
//         static void Describe(Engine::FieldList<MenuView>& fields) { fields.Inherit<ABaseViewComponent>()...; }
//     };
#include "Core/Services/Events/IEventBus.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "Features/ViewManagement/Data/ViewLayer.h"
#include "Features/ViewManagement/IViewComponent.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::ViewManagement {

class ABaseViewComponent : public Engine::Injectable<ABaseViewComponent, Engine::Behaviour>,
                           public virtual IViewComponent {
  public:
    /// Raised once when the view has finished closing, with this view.
    Engine::Event<IViewComponent*> ViewClosed;
    /// Raised when the view regains the focus (not on the first grant). Never empty.
    Engine::Event<> OnFocusEvent;
    /// Raised when the view loses the focus. Never empty.
    Engine::Event<> OnUnfocusEvent;

    ABaseViewComponent();

    /// Tested and stored in this order; the first missing one throws ArgumentNullError naming
    /// it, and those stored before it stay stored.
    void
    Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
              std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService,
              std::shared_ptr<Progression::IProgressionService> progressionService,
              std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> timeScaleManagementService);

    Data::ViewLayer Layer() const override { return _layer; }
    void AddViewClosed(ViewClosedHandler handler) override { ViewClosed.Add(std::move(handler)); }
    void RemoveViewClosed(const ViewClosedHandler& handler) override { ViewClosed.Remove(handler); }
    /// Starts closing: every button of the view stops reacting; with a close animation the
    /// view closes when it completes, else at once. Ignored when the view's scene is not a
    /// valid loaded scene. Called again while closing, it plays the animation again and
    /// registers the completion a second time (the factory reports only the first close).
    void CloseView() override;
    /// True from the first CloseView that started closing.
    bool IsClosing() const { return _isClosing; }

    /// True while the view has the focus. False at creation.
    bool HasFocus() const { return _hasFocus; }
    /// The view manager's call: grants (true) or takes (false) the focus.
    void SetFocus(bool focused);

    /// The marker interfaces (deriving from IViewComponent) this view is also found under in
    /// the views library, besides its own class and IViewComponent. C++ can't list a class's
    /// bases at run time, so a view with markers returns ViewInterfacesOf<IMarker...>().
    virtual std::vector<std::type_index> ViewInterfaces() const { return {}; }
    /// The keys among Is that count: those that are or derive from IViewComponent.
    template <typename... Is> static std::vector<std::type_index> ViewInterfacesOf() {
        std::vector<std::type_index> keys;
        (AddViewInterface<Is>(keys), ...);
        return keys;
    }

    /// For views built in code (tests); templates author these.
    void SetLayer(Data::ViewLayer layer) { _layer = layer; }
    void SetOpenAnimation(Engine::Ref<Engine::FeedbackPlayer> player) { _openAnimation = player; }
    void SetCloseAnimation(Engine::Ref<Engine::FeedbackPlayer> player) { _closeAnimation = player; }
    void SetCloseButton(Engine::Ref<Engine::Button> button) { _closeButton = button; }

    /// Creation step (after injection): wires the close button, plays the open animation.
    /// Subclasses that override it call this first.
    void Awake() override;
    /// Subclasses that override it call this first.
    void OnDestroy() override;

    /// Authored: _openAnimation, _closeAnimation, _closeButton (optional), _layer (MainView).
    static void Describe(Engine::FieldList<ABaseViewComponent>& fields);

  protected:
    template <typename I> static void AddViewInterface(std::vector<std::type_index>& keys) {
        if constexpr (std::is_base_of_v<IViewComponent, I>) {
            keys.emplace_back(typeid(I));
        }
    }

    const std::shared_ptr<Core::Services::Events::IEventBus>& EventBus() const { return _eventBus; }
    const std::shared_ptr<Progression::IProgressionService>& ProgressionService() const { return _progressionService; }
    const std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService>&
    TimeScaleManagementService() const {
        return _timeScaleManagementService;
    }
    const std::shared_ptr<ViewManagement::IViewManagerService>& ViewManagerService() const {
        return _viewManagerService;
    }

    /// Calls CloseView() (the view's own override).
    virtual void OnCloseButtonClicked();
    /// Sets HasFocus, then raises OnFocusEvent.
    virtual void OnFocus();
    /// Clears HasFocus, then raises OnUnfocusEvent.
    virtual void OnUnfocus();

  private:
    void OnCloseAnimationFinished();
    void RemoveButtonListeners();
    void FinishClose();

    bool _hasFocus = false;
    bool _isClosing = false;
    bool _isFirstFocusCall = true;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::shared_ptr<Progression::IProgressionService> _progressionService;
    std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> _timeScaleManagementService;
    std::shared_ptr<ViewManagement::IViewManagerService> _viewManagerService;
    Engine::Ref<Engine::FeedbackPlayer> _openAnimation;
    Engine::Ref<Engine::FeedbackPlayer> _closeAnimation;
    Engine::Ref<Engine::Button> _closeButton;
    Data::ViewLayer _layer = Data::ViewLayer::MainView;
};

} // namespace Features::ViewManagement
