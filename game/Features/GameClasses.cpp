/*
 * Gathers the registration of the game's classes behind one call. It registers the context
 * installers and the game scene service directly, then hands over to one function per feature,
 * which registers that feature's own classes. A function-local flag makes repeated calls harmless.
 */
#include "Features/GameClasses.h"

#include "Core/Components/CoreComponentClasses.h"
#include "Features/AreaEffects/AreaEffectClasses.h"
#include "Features/Bots/BotClasses.h"
#include "Features/Bullets/BulletClasses.h"
#include "Features/CameraFeature/CameraFeatureClasses.h"
#include "Features/GameCore/Impl/GameSceneManagementService.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Features/Initialization/Installers/ApplicationContextInstaller.h"
#include "Features/Initialization/Installers/GameGlobalContextInstaller.h"
#include "Features/MainPoints/MainPointClasses.h"
#include "Features/Money/MoneyClasses.h"
#include "Features/Progression/ProgressionClasses.h"
#include "Features/ServiceLocator/ServiceLocatorClasses.h"
#include "Features/Towers/TowerClasses.h"
#include "Features/Dialogue/DialogueClasses.h"
#include "Features/UI/Main/MainViewClasses.h"
#include "Features/UI/Popups/PopupClasses.h"
#include "Features/UI/Preloading/PreloadingClasses.h"
#include "Features/ViewManagement/ViewManagementClasses.h"
#include "Features/Formulas/FormulasClasses.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features {

void RegisterGameClasses() {
    // The flag lives for the whole process, so tests that share a process also share a single
    // registration.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made from inside one of the registrations below would
    // return at once. The test and the set are separate steps, so calls must not overlap on
    // different threads.
    registered = true;
    using namespace Initialization::Installers;
    // The string is given separately from the type, so renaming the C++ class does not change the
    // registered name; content that refers to the class depends on that string staying the same.
    Engine::ClassRegistry::Register<ApplicationContextInstaller>("ApplicationContextInstaller");
    Engine::ClassRegistry::Register<GameGlobalContextInstaller>("GameGlobalContextInstaller");
    Engine::ClassRegistry::Register<GameSceneContextInstaller>("GameSceneContextInstaller");
    Engine::ClassRegistry::Register<PreloadingSceneContextInstaller>("PreloadingSceneContextInstaller");
    Engine::ClassRegistry::Register<GameCore::Impl::GameSceneManagementService>("GameSceneManagementService");
    // A new feature needs its own call in this list, because nothing here discovers classes by
    // itself.
    Core::Components::RegisterCoreComponentClasses();
    Bots::RegisterBotClasses();
    MainPoints::RegisterMainPointClasses();
    GameLevel::RegisterGameLevelClasses();
    Towers::RegisterTowerClasses();
    AreaEffects::RegisterAreaEffectClasses();
    Bullets::RegisterBulletClasses();
    CameraFeature::RegisterCameraFeatureClasses();
    Money::RegisterMoneyClasses();
    Progression::RegisterProgressionClasses();
    ServiceLocator::RegisterServiceLocatorClasses();
    ViewManagement::RegisterViewManagementClasses();
    Formulas::RegisterFormulasClasses();
    UI::Preloading::RegisterPreloadingClasses();
    UI::Popups::RegisterPopupClasses();
    UI::Main::RegisterMainViewClasses();
    Dialogue::RegisterDialogueClasses();
}

} // namespace Features
