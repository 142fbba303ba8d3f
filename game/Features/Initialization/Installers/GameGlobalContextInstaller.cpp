#include "Features/Initialization/Installers/GameGlobalContextInstaller.h"

#include "Core/Services/TimeManagement/Impl/TimeScaleManagementService.h"
#include "Core/Services/Touch/Impl/TouchListenerService.h"
#include "Features/CameraFeature/Services/Impl/CameraShakeService.h"
#include "Features/GameCore/Impl/GameSceneManagementService.h"
#include "Features/Initialization/Impl/GameSceneStartService.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::Initialization::Installers {

void GameGlobalContextInstaller::Awake() {
    LifetimeScope::Awake();
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GameGlobalContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    // View management, wallet and formulas register before the time scale, and items,
    // locations and cards after the settings, as they are built.
    builder.RegisterComponentInHierarchy<Core::Services::TimeManagement::Impl::TimeScaleManagementService>()
        .As<Core::Services::TimeManagement::ITimeScaleManagementService>();
    builder.RegisterInstance(_gameSettings);
}

void GameSceneContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<Impl::GameSceneStartService>().As<IGameStartService>();
    builder.RegisterComponentInHierarchy<GameCore::Impl::GameSceneManagementService>().As<GameCore::IGameSceneManagementService>();
    builder.RegisterComponentInHierarchy<Core::Services::Touch::Impl::TouchListenerService>()
        .As<Core::Services::Touch::ITouchListenerService>();
    builder.RegisterComponentInHierarchy<CameraFeature::Services::Impl::CameraShakeService>()
        .As<CameraFeature::Services::ICameraShakeService>();
}

} // namespace Features::Initialization::Installers
