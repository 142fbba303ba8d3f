/*
 * Fills the popup's container with item views and brackets the popup's life with a pause. SetData
 * hands the list on to UnlockItemViewComponent, while Start and OnDestroy pass the same
 * PauseReason to the time service, so the resume names the pause that was taken.
 */
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"

#include "Features/GameCore/Data/UnlockItemViewDto.h"
#include "engine/Objects/Transform.h"

#include <vector>

namespace Features::UI::Popups::Unlock::Views::Impl {

void UnlockPopupView::SetData(const Features::ViewManagement::ViewArguments& args) {
    const auto* items = Features::ViewManagement::ViewArgument<std::vector<GameCore::Data::UnlockItemViewDto>>(args, 0);
    Engine::Transform* container = _unlockItemViewContainer.TryGet();
    // The null test on items must stay ahead of items->empty(), and CreateViews needs a container
    // it can dereference.
    if (!items || !_unlockItemViewPrefab || !container || items->empty()) {
        return;
    }
    Win::Components::UnlockItemViewComponent::CreateViews(_unlockItemViewPrefab, *container, *items);
}

void UnlockPopupView::Start() {
    if (const auto& time = TimeScaleManagementService()) {
        time->PauseGame(PauseReason);
    }
}

void UnlockPopupView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
}

void UnlockPopupView::Describe(Engine::FieldList<UnlockPopupView>& fields) {
    fields.Inherit<ABaseViewComponent>()
        .Field("_unlockItemViewContainer", &UnlockPopupView::_unlockItemViewContainer)
        .Field("_unlockItemViewPrefab", &UnlockPopupView::_unlockItemViewPrefab);
}

} // namespace Features::UI::Popups::Unlock::Views::Impl
