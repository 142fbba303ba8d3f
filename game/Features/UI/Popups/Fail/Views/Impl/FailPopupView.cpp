/*
 * Lets the player answer a lost level with one of two buttons. Awake attaches the click handlers,
 * Start takes the pause, and OnDestroy undoes both. A click publishes its global event before it
 * closes the view, so the bus handlers are called while the popup still exists.
 */
#include "Features/UI/Popups/Fail/Views/Impl/FailPopupView.h"

#include "Features/Events/GlobalEvents.h"

namespace Features::UI::Popups::Fail::Views::Impl {

void FailPopupView::Awake() {
    ABaseViewComponent::Awake();
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        button->onClick().AddListener(Engine::Bind(this, &FailPopupView::OnBackToMenuButtonClicked));
    }
    if (Engine::Button* button = _restartButton.TryGet()) {
        button->onClick().AddListener(Engine::Bind(this, &FailPopupView::OnRestartButtonClicked));
    }
}

void FailPopupView::Start() {
    if (const auto& time = TimeScaleManagementService()) {
        time->PauseGame(PauseReason);
    }
}

void FailPopupView::OnBackToMenuButtonClicked() {
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::BackToMenuButtonClickedEvent{});
    }
    // The reason is resumed here and again in OnDestroy, so this path calls ResumeGame twice with
    // the same PauseReason.
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
    CloseView();
}

void FailPopupView::OnRestartButtonClicked() {
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::RestartButtonClickedEvent{});
    }
    CloseView();
}

void FailPopupView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    // The binding has to name the same object and method as in Awake to match the listener added
    // there. TryGet skips a button that is unset or already destroyed.
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        button->onClick().RemoveListener(Engine::Bind(this, &FailPopupView::OnBackToMenuButtonClicked));
    }
    if (Engine::Button* button = _restartButton.TryGet()) {
        button->onClick().RemoveListener(Engine::Bind(this, &FailPopupView::OnRestartButtonClicked));
    }
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
}

void FailPopupView::Describe(Engine::FieldList<FailPopupView>& fields) {
    fields.Inherit<ABaseViewComponent>()
        .Field("_backToMenuButton", &FailPopupView::_backToMenuButton)
        .Field("_restartButton", &FailPopupView::_restartButton);
}

} // namespace Features::UI::Popups::Fail::Views::Impl
