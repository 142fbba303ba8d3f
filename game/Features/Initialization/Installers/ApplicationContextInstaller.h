#pragma once
#include "engine/Injection/LifetimeScope.h"

namespace Features::Initialization::Installers {

/// The root scope: the services that live for the whole run. Its object survives scene loads.
class ApplicationContextInstaller final : public Engine::LifetimeScope {
public:
    void Awake() override;

protected:
    void Configure(Engine::ContainerBuilder& builder) override;

private:
    static void InstallSaveLoadModule(Engine::ContainerBuilder& builder);
    static void InstallEventManagement(Engine::ContainerBuilder& builder);
    static void InstallAdvertisementsModule(Engine::ContainerBuilder& builder);
    static void InstallRemoteConfigsModule(Engine::ContainerBuilder& builder);
    static void InstallAnalyticModule(Engine::ContainerBuilder& builder);
    static void InstallPreloadingModule(Engine::ContainerBuilder& builder);
    static void InstallProgressionModule(Engine::ContainerBuilder& builder);
};

} // namespace Features::Initialization::Installers
