/*
 * Ties the popup classes, and the unlocked-item view that the win and unlock popups list, to the
 * text names under which the class registry knows them. One function does all the work, and a
 * function-local flag lets only its first call through. The card view classes are registered on
 * the way by their own function, ahead of the popups.
 */
#include "Features/UI/Popups/PopupClasses.h"

#include "Features/GameLevel/Components/CardViewClasses.h"
#include "Features/UI/Popups/Fail/Views/Impl/FailPopupView.h"
#include "Features/UI/Popups/InGameLevelUp/Views/Impl/InGameLevelUpPopupView.h"
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"
#include "Features/UI/Popups/InMenuSettings/Views/Impl/InMenuSettingsPopupView.h"
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"
#include "Features/UI/Popups/Win/Components/UnlockItemViewComponent.h"
#include "Features/UI/Popups/Win/Views/Impl/WinPopupView.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::UI::Popups {

void RegisterPopupClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations, so a call made while they are still running returns at once
    // instead of registering the same names twice.
    registered = true;
    GameLevel::Components::RegisterCardViewClasses();
    Engine::ClassRegistry::Register<InGameLevelUp::Views::Impl::InGameLevelUpPopupView>("InGameLevelUpPopupView");
    Engine::ClassRegistry::Register<Win::Views::Impl::WinPopupView>("WinPopupView");
    Engine::ClassRegistry::Register<Win::Components::UnlockItemViewComponent>("UnlockItemViewComponent");
    Engine::ClassRegistry::Register<Fail::Views::Impl::FailPopupView>("FailPopupView");
    Engine::ClassRegistry::Register<Unlock::Views::Impl::UnlockPopupView>("UnlockPopupView");
    Engine::ClassRegistry::Register<InGameSettings::Views::Impl::InGameSettingsPopupView>("InGameSettingsPopupView");
    Engine::ClassRegistry::Register<InMenuSettings::Views::Impl::InMenuSettingsPopupView>("InMenuSettingsPopupView");
}

} // namespace Features::UI::Popups
