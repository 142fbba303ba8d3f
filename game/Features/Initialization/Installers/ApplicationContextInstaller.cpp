/*
 * Wires the application-wide services by binding each implementation to the interface through
 * which other code asks for it. Awake prepares the scope's object and the physics layers, while
 * Configure hands one builder to a separate step for each module. The steps are linked through
 * constructor dependencies: ExternalModulesPreloadingService, for example, takes the event bus and
 * the analytics, remote configuration and advert facades registered here. Removing or rebinding
 * one of those therefore affects the preloading too.
 */
#include "Features/Initialization/Installers/ApplicationContextInstaller.h"

#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/Scenes/Impl/SceneSwitcherAdapter.h"
#include "Features/Initialization/Impl/ApplicationPreloadingService.h"
#include "Features/Initialization/Impl/ExternalModulesPreloadingService.h"
#include "Features/Initialization/PhysicsLayers.h"
#include "Features/Progression/Impl/ProgressionService.h"
#include "Modules/Advertisement/Impl/AdvertisementService.h"
#include "Modules/Analytic/Impl/AnalyticModel.h"
#include "Modules/Analytic/Impl/AnalyticService.h"
#include "Modules/Analytic/Impl/AnalyticsSdkService.h"
#include "Modules/Analytic/Impl/OrreryService.h"
#include "Modules/RemoteConfigs/Impl/RemoteConfigsFacade.h"
#include "Modules/RemoteConfigs/Impl/RemoteConfigsService.h"
#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::Initialization::Installers {

using Engine::Lifetime;

// The override replaces the base version, so the scope's own Awake has to be called explicitly.
void ApplicationContextInstaller::Awake() {
    LifetimeScope::Awake();
    // Without this, loading another scene would destroy the object, and the scope that holds these
    // services with it.
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    // Layer collisions are global physics state and belong to no single scene, so they are set
    // here with the longest-lived scope.
    ApplyPhysicsLayers();
}

void ApplicationContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    InstallSaveLoadModule(builder);
    InstallEventManagement(builder);
    InstallAdvertisementsModule(builder);
    InstallRemoteConfigsModule(builder);
    InstallAnalyticModule(builder);
    InstallPreloadingModule(builder);
    InstallProgressionModule(builder);
}

void ApplicationContextInstaller::InstallSaveLoadModule(Engine::ContainerBuilder& builder) {
    builder.Register<Modules::SaveLoad::Impl::SaveLoadService>(Lifetime::Singleton).As<Modules::SaveLoad::ISaveLoadService>();
    builder.Register<Modules::SaveLoad::Impl::SaveLoadFacade>(Lifetime::Singleton).As<Modules::SaveLoad::ISaveLoadFacade>();
}

void ApplicationContextInstaller::InstallEventManagement(Engine::ContainerBuilder& builder) {
    // One shared bus is essential: an event published on one instance would never reach handlers
    // subscribed on another.
    builder.Register<Core::Services::Events::Impl::EventBus>(Lifetime::Singleton).As<Core::Services::Events::IEventBus>();
}

void ApplicationContextInstaller::InstallAdvertisementsModule(Engine::ContainerBuilder& builder) {
    namespace Ads = Modules::Advertisement;
    // The service and its facade are separate singletons under separate interfaces.
    // ExternalModulesPreloadingService asks for the facade, so registering the service alone would
    // not satisfy it.
    builder.Register<Ads::Impl::AdvertisementService>(Lifetime::Singleton).As<Ads::IAdvertisementService>();
    builder.Register<Ads::Impl::AdvertisementFacade>(Lifetime::Singleton).As<Ads::IAdvertisementFacade>();
}

void ApplicationContextInstaller::InstallRemoteConfigsModule(Engine::ContainerBuilder& builder) {
    namespace Configs = Modules::RemoteConfigs;
    builder.Register<Configs::Impl::RemoteConfigsService>(Lifetime::Singleton).As<Configs::IRemoteConfigsService>();
    builder.Register<Configs::Impl::RemoteConfigsFacade>(Lifetime::Singleton).As<Configs::IRemoteConfigsFacade>();
}

void ApplicationContextInstaller::InstallAnalyticModule(Engine::ContainerBuilder& builder) {
    namespace Analytic = Modules::Analytic;
    builder.Register<Analytic::Impl::AnalyticsSdkService>(Lifetime::Singleton).As<Analytic::IAnalyticsSdkService>();
    builder.Register<Analytic::Impl::OrreryService>(Lifetime::Singleton).As<Analytic::IOrreryService>();
    builder.Register<Analytic::Impl::AnalyticService>(Lifetime::Singleton).As<Analytic::IAnalyticService>();
    builder.Register<Analytic::Impl::AnalyticModel>(Lifetime::Singleton).As<Analytic::IAnalyticModel>();
    builder.Register<Analytic::Impl::AnalyticFacade>(Lifetime::Singleton).As<Analytic::IAnalyticFacade>();
}

void ApplicationContextInstaller::InstallPreloadingModule(Engine::ContainerBuilder& builder) {
    // These two are added as entry points instead of plain registrations, and each is also bound
    // to an interface so that other objects can ask for it.
    builder.UseEntryPoints([](Engine::EntryPointsBuilder& entryPoints) {
        entryPoints.Add<Impl::ApplicationPreloadingService>().As<IApplicationPreloadingService>();
        entryPoints.Add<Impl::ExternalModulesPreloadingService>().As<IExternalModulesPreloadingService>();
    });
    builder.Register<Core::Services::Scenes::Impl::SceneSwitcherAdapter>(Lifetime::Singleton)
        .As<Core::Services::Scenes::ISceneSwitcherAdapter>();
}

void ApplicationContextInstaller::InstallProgressionModule(Engine::ContainerBuilder& builder) {
    // No interface is named here, so what this service can be requested as follows from the class
    // itself.
    builder.Register<Progression::Impl::ProgressionService>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace Features::Initialization::Installers
