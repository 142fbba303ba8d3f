#pragma once
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Money/Data/MoneyLibrary.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Objects/Ref.h"

namespace Features::Initialization::Installers {

/// The scope of services that outlive scene loads below the application scope (views,
/// wallet, settings, items, locations, cards). Its object survives scene loads.
class GameGlobalContextInstaller final : public Engine::LifetimeScope {
public:
    void Awake() override;

    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Engine::LifetimeScope>()
            .Field("_moneyLibrary", &GameGlobalContextInstaller::_moneyLibrary)
            .Field("_gameSettings", &GameGlobalContextInstaller::_gameSettings);
    }

protected:
    void Configure(Engine::ContainerBuilder& builder) override;

private:
    void InstallViewManagement(Engine::ContainerBuilder& builder);
    void InstallWallet(Engine::ContainerBuilder& builder);
    void InstallFormulas(Engine::ContainerBuilder& builder);
    void InstallTimeScaleManagement(Engine::ContainerBuilder& builder);

    Engine::Ref<Money::Data::MoneyLibrary> _moneyLibrary;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
};

/// The game scene's scope: the start entry point and the scene's own services.
class GameSceneContextInstaller final : public Engine::LifetimeScope {
protected:
    void Configure(Engine::ContainerBuilder& builder) override;
};

/// The preloading scene's scope: no registrations; its objects take their parent's services.
class PreloadingSceneContextInstaller final : public Engine::LifetimeScope {};

} // namespace Features::Initialization::Installers
