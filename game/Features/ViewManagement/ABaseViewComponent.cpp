/*
 * Carries a view through opening, focus and closing on behalf of the concrete views, which extend
 * these steps and reach the injected services through protected getters. Closing starts in
 * CloseView, disconnects the buttons and ends in FinishClose, reached directly or, with a close
 * animation, through OnCloseAnimationFinished. SetFocus compares each request with _hasFocus and
 * calls a focus hook only on a change, leaving out the first grant.
 */
#include "Features/ViewManagement/ABaseViewComponent.h"

#include "engine/Assets/FieldList.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"

namespace Features::ViewManagement {

namespace {
void Nothing() {}
} // namespace

ABaseViewComponent::ABaseViewComponent() {
    // Each event starts with one empty handler, so raising it never meets an empty list.
    OnFocusEvent.Add(&Nothing);
    OnUnfocusEvent.Add(&Nothing);
}

void ABaseViewComponent::Construct(
    std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
    std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService,
    std::shared_ptr<Progression::IProgressionService> progressionService,
    std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> timeScaleManagementService) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _viewManagerService = Engine::ThrowIfNull(std::move(viewManagerService), "viewManagerService");
    _progressionService = Engine::ThrowIfNull(std::move(progressionService), "progressionService");
    _timeScaleManagementService =
        Engine::ThrowIfNull(std::move(timeScaleManagementService), "timeScaleManagementService");
}

void ABaseViewComponent::Awake() {
    if (_closeButton) {
        _closeButton->onClick().AddListener(Engine::Delegate<>::Bind(this, &ABaseViewComponent::OnCloseButtonClicked));
    }
    if (_openAnimation) {
        _openAnimation->Play();
    }
}

void ABaseViewComponent::OnDestroy() {
    // A view can be destroyed while its close animation is still playing; dropping the handler
    // keeps the player from calling into a view that is gone.
    if (_closeAnimation) {
        _closeAnimation->Events.OnComplete.Remove(
            Engine::Delegate<>::Bind(this, &ABaseViewComponent::OnCloseAnimationFinished));
    }
}

void ABaseViewComponent::CloseView() {
    const Engine::Scene scene = gameObject().scene();
    if (!scene.IsValid() || !scene.isLoaded()) {
        return;
    }
    _isClosing = true;
    RemoveButtonListeners();
    if (_closeAnimation) {
        // Added before Play, so a completion raised during Play itself would still reach the
        // handler.
        _closeAnimation->Events.OnComplete.Add(
            Engine::Delegate<>::Bind(this, &ABaseViewComponent::OnCloseAnimationFinished));
        _closeAnimation->Play();
        return;
    }
    FinishClose();
}

void ABaseViewComponent::SetFocus(bool focused) {
    if (!focused) {
        // Taking the focus from a view that does not have it does nothing, and it leaves
        // _isFirstFocusCall set, so the next grant is still the silent one.
        if (_hasFocus) {
            OnUnfocus();
        }
        return;
    }
    if (_hasFocus) {
        return;
    }
    // For the calls true, true, false, true: the first sets the flag silently, the second is
    // ignored, the third runs OnUnfocus and the fourth runs OnFocus.
    if (_isFirstFocusCall) {
        _hasFocus = true;
        _isFirstFocusCall = false;
        return;
    }
    OnFocus();
}

void ABaseViewComponent::OnCloseButtonClicked() {
    CloseView();
}

// The flag is set here and not in SetFocus, so an override has to call this base version or
// HasFocus stays false.
void ABaseViewComponent::OnFocus() {
    _hasFocus = true;
    OnFocusEvent.Invoke();
}

void ABaseViewComponent::OnUnfocus() {
    _hasFocus = false;
    OnUnfocusEvent.Invoke();
}

void ABaseViewComponent::OnCloseAnimationFinished() {
    if (_closeAnimation) {
        _closeAnimation->Events.OnComplete.Remove(
            Engine::Delegate<>::Bind(this, &ABaseViewComponent::OnCloseAnimationFinished));
    }
    FinishClose();
}

void ABaseViewComponent::RemoveButtonListeners() {
    // From here on no button of the closing view reacts; a failure must not stop the close.
    try {
        for (Engine::Button* button : gameObject().GetComponentsInChildren<Engine::Button>(false)) {
            if (button) {
                button->onClick().RemoveAllListeners();
            }
        }
        // Cleared separately because _closeButton is an authored reference and need not be among
        // the buttons the search returned.
        if (_closeButton) {
            _closeButton->onClick().RemoveAllListeners();
        }
    } catch (...) {
    }
}

void ABaseViewComponent::FinishClose() {
    // Raised before Destroy, so the handlers receive a view that still exists.
    ViewClosed.Invoke(this);
    Engine::Object::Destroy(&gameObject());
}

void ABaseViewComponent::Describe(Engine::FieldList<ABaseViewComponent>& fields) {
    fields.Field("_openAnimation", &ABaseViewComponent::_openAnimation)
        .Field("_closeAnimation", &ABaseViewComponent::_closeAnimation)
        .Field("_closeButton", &ABaseViewComponent::_closeButton)
        .Field("_layer", &ABaseViewComponent::_layer);
}

} // namespace Features::ViewManagement
