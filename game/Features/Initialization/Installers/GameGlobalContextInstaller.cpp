/*
 * Configures two scopes: a global one whose object outlives scene loads, and a game scene one that
 * holds services tied to that scene. Registrations come in three kinds: classes the container
 * creates, components already placed in the hierarchy, and data assets assigned to the installer's
 * fields. Where a service is registered decides how long it lives, so moving one between the two
 * Configure methods changes its lifetime as well as its visibility.
 */
#include "Features/Initialization/Installers/GameGlobalContextInstaller.h"

#include "Core/Services/TimeManagement/Impl/TimeScaleManagementService.h"
#include "Core/Services/Touch/Impl/TouchListenerService.h"
#include "Features/CameraFeature/Services/Impl/CameraShakeService.h"
#include "Features/Dialogue/Services/Impl/DialogueService.h"
#include "Features/Formulas/Impl/FormulasService.h"
#include "Features/GameCore/Impl/GameSceneManagementService.h"
#include "Features/GameCore/Items/Impl/GameItemsManagementService.h"
#include "Features/GameCore/Locations/Impl/LocationManagementService.h"
#include "Features/GameLevel/Services/InGameCardsService.h"
#include "Features/Money/Impl/WalletFacade.h"
#include "Features/Money/Impl/WalletService.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Features/Towers/Services/Impl/GameSceneClickService.h"
#include "Features/ViewManagement/Impl/ViewFactory.h"
#include "Features/ViewManagement/Impl/ViewManagerService.h"
#include "Features/Initialization/Impl/GameSceneStartService.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::Initialization::Installers {

void GameGlobalContextInstaller::Awake() {
    LifetimeScope::Awake();
    // The view, formula and time scale components are registered with this scope, so its object
    // must not go away when a scene changes.
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GameGlobalContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    InstallViewManagement(builder);
    InstallWallet(builder);
    InstallFormulas(builder);
    InstallTimeScaleManagement(builder);
    // The settings are an existing object assigned through the _gameSettings field, so the
    // container hands out that object and creates none.
    builder.RegisterInstance(_gameSettings);
    // The items service also answers the in-battle cards' unlock questions.
    builder.Register<GameCore::Items::Impl::GameItemsManagementService>(Engine::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<GameCore::Locations::Impl::LocationManagementService>(Engine::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<GameLevel::Services::InGameCardsService>(Engine::Lifetime::Singleton).AsImplementedInterfaces();
}

void GameGlobalContextInstaller::InstallViewManagement(Engine::ContainerBuilder& builder) {
    // View services are components that already exist in the hierarchy. They are looked up there,
    // not constructed, so they have to be present in it for this scope to provide them.
    builder.RegisterComponentInHierarchy<ViewManagement::Impl::ViewManagerService>()
        .As<ViewManagement::IViewManagerService>();
    builder.RegisterComponentInHierarchy<ViewManagement::Impl::ViewFactory>().As<ViewManagement::IViewFactory>();
}

void GameGlobalContextInstaller::InstallFormulas(Engine::ContainerBuilder& builder) {
    builder.RegisterComponentInHierarchy<Formulas::Impl::FormulasService>().As<Formulas::IFormulasService>();
}

void GameGlobalContextInstaller::InstallWallet(Engine::ContainerBuilder& builder) {
    builder.Register<Money::Impl::WalletService>(Engine::Lifetime::Singleton).As<Money::IWalletService>();
    // The same library object is available both by its concrete type and as IMoneyLibrary, so both
    // kinds of consumer read the same data.
    builder.RegisterInstance(_moneyLibrary).AsSelf().As<Money::Data::IMoneyLibrary>();
    builder.Register<Money::Impl::WalletFacade>(Engine::Lifetime::Singleton).As<Money::IWalletFacade>();
}

void GameGlobalContextInstaller::InstallTimeScaleManagement(Engine::ContainerBuilder& builder) {
    builder.RegisterComponentInHierarchy<Core::Services::TimeManagement::Impl::TimeScaleManagementService>()
        .As<Core::Services::TimeManagement::ITimeScaleManagementService>();
}

// Nothing here marks the object to survive scene loads, unlike the global scope, so these
// registrations belong to one visit to the game scene.
void GameSceneContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    // GameSceneStartService is an entry point because its work happens in PostStart, which no code
    // here calls directly. It needs an IEventBus, which this scope does not register, so the bus
    // has to come from a parent scope.
    builder.RegisterEntryPoint<Impl::GameSceneStartService>().As<IGameStartService>();
    builder.RegisterComponentInHierarchy<GameCore::Impl::GameSceneManagementService>().As<GameCore::IGameSceneManagementService>();
    builder.RegisterComponentInHierarchy<Core::Services::Touch::Impl::TouchListenerService>()
        .As<Core::Services::Touch::ITouchListenerService>();
    builder.RegisterComponentInHierarchy<Towers::Services::Impl::GameSceneClickService>()
        .As<Towers::Services::IGameSceneClickService>();
    builder.RegisterComponentInHierarchy<CameraFeature::Services::Impl::CameraShakeService>()
        .As<CameraFeature::Services::ICameraShakeService>();
    builder.RegisterComponentInHierarchy<Dialogue::Services::Impl::DialogueService>().As<Dialogue::Services::IDialogueService>();
    builder.RegisterComponentInHierarchy<ServiceLocator::GameSceneServiceLocator>().AsImplementedInterfaces();
}

} // namespace Features::Initialization::Installers
