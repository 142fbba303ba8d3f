/*
 * Offers a way back to the menu or a restart from within a paused level. Start attaches both click
 * handlers and takes the pause; OnDestroy detaches them and releases it. A click publishes its
 * global event first and then closes the view.
 */
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"

#include "Features/Events/GlobalEvents.h"

namespace Features::UI::Popups::InGameSettings::Views::Impl {

void InGameSettingsPopupView::Start() {
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        button->onClick().AddListener(Engine::Bind(this, &InGameSettingsPopupView::OnBackToMenuButtonClicked));
    }
    if (Engine::Button* button = _restartButton.TryGet()) {
        button->onClick().AddListener(Engine::Bind(this, &InGameSettingsPopupView::OnRestartButtonClicked));
    }
    if (const auto& time = TimeScaleManagementService()) {
        time->PauseGame(PauseReason);
    }
}

void InGameSettingsPopupView::OnBackToMenuButtonClicked() {
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::BackToMenuButtonClickedEvent{});
    }
    // Neither button resumes the game itself: the pause outlasts the click and the closing, and
    // ends only in OnDestroy.
    CloseView();
}

void InGameSettingsPopupView::OnRestartButtonClicked() {
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::RestartButtonClickedEvent{});
    }
    CloseView();
}

void InGameSettingsPopupView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    // Removal must bind the same object and method as Start did, or the listener would not match.
    // A button that is already gone is skipped.
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        button->onClick().RemoveListener(Engine::Bind(this, &InGameSettingsPopupView::OnBackToMenuButtonClicked));
    }
    if (Engine::Button* button = _restartButton.TryGet()) {
        button->onClick().RemoveListener(Engine::Bind(this, &InGameSettingsPopupView::OnRestartButtonClicked));
    }
    // Released whichever way the popup goes, so closing it without a button click also lets the
    // game run on.
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
}

void InGameSettingsPopupView::Describe(Engine::FieldList<InGameSettingsPopupView>& fields) {
    fields.Inherit<ABaseViewComponent>()
        .Field("_restartButton", &InGameSettingsPopupView::_restartButton)
        .Field("_backToMenuButton", &InGameSettingsPopupView::_backToMenuButton);
}

} // namespace Features::UI::Popups::InGameSettings::Views::Impl
