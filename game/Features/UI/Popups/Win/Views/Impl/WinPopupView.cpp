/*
 * Runs the win popup from its item list to the return to the menu. Awake wires the menu button,
 * SetData fills or hides the items panel, and Start takes the pause that OnDestroy releases under
 * the same reason. A click publishes an event for the rest of the game and then closes the popup
 * through the base class, which destroys it and so ends the pause.
 */
#include "Features/UI/Popups/Win/Views/Impl/WinPopupView.h"

#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/Data/UnlockItemViewDto.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Log.h"

#include <vector>

namespace Features::UI::Popups::Win::Views::Impl {

using UnlockItems = std::vector<GameCore::Data::UnlockItemViewDto>;

void WinPopupView::Awake() {
    ABaseViewComponent::Awake();
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        button->onClick().AddListener(Engine::Bind(this, &WinPopupView::OnBackToMenuButtonClicked));
    } else {
        Engine::Log::Error("WinPopupView: '" + gameObject().name() + "' has no back-to-menu button");
    }
}

void WinPopupView::SetData(const Features::ViewManagement::ViewArguments& args) {
    const UnlockItems* items = Features::ViewManagement::ViewArgument<UnlockItems>(args, 0);
    // Without a list of this type the method leaves before touching the panel, which stays as
    // authored.
    if (!items) {
        return;
    }
    Engine::Transform* container = _unlockItemViewContainer.TryGet();
    // An empty list switches the whole panel off; a list of three items, with template and
    // container present, adds three entries and leaves the panel's active state unchanged.
    if (!_unlockItemViewPrefab || !container || items->empty()) {
        if (Engine::Transform* panel = _unlockItemsPanel.TryGet()) {
            panel->gameObject().SetActive(false);
        }
        return;
    }
    Components::UnlockItemViewComponent::CreateViews(_unlockItemViewPrefab, *container, *items);
}

void WinPopupView::Start() {
    if (const auto& time = TimeScaleManagementService()) {
        time->PauseGame(PauseReason);
    }
}

void WinPopupView::OnBackToMenuButtonClicked() {
    // Only the event depends on the bus; without one the popup still closes.
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::BackToMenuButtonClickedEvent{});
    }
    CloseView();
}

void WinPopupView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    if (Engine::Button* button = _backToMenuButton.TryGet()) {
        // The Bind here must name the same object and method as the one in Awake, since the
        // listener is looked up by that pair.
        button->onClick().RemoveListener(Engine::Bind(this, &WinPopupView::OnBackToMenuButtonClicked));
    }
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
}

void WinPopupView::Describe(Engine::FieldList<WinPopupView>& fields) {
    fields.Inherit<ABaseViewComponent>()
        .Field("_backToMenuButton", &WinPopupView::_backToMenuButton)
        .Field("_unlockItemViewPrefab", &WinPopupView::_unlockItemViewPrefab)
        .Field("_unlockItemViewContainer", &WinPopupView::_unlockItemViewContainer)
        .Field("_unlockItemsPanel", &WinPopupView::_unlockItemsPanel);
}

} // namespace Features::UI::Popups::Win::Views::Impl
