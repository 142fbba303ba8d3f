/*
 * Stands between the game and remote configuration, passing start-up and key lookups to a shared
 * service. GetValue is inherited and calls the virtual FindValue, so typed reads reach the service
 * too without a method here.
 */
#pragma once
#include <memory>

#include "Modules/RemoteConfigs/IRemoteConfigsFacade.h"
#include "engine/Platform/Errors.h"

namespace Modules::RemoteConfigs::Impl {

class RemoteConfigsFacade final : public IRemoteConfigsFacade {
public:
    explicit RemoteConfigsFacade(std::shared_ptr<IRemoteConfigsService> remoteConfigsService)
        : _remoteConfigsService(std::move(remoteConfigsService)) {
        // The calls below dereference the pointer without a test, so null is refused here.
        if (!_remoteConfigsService) {
            throw Engine::ArgumentNullError("remoteConfigsService");
        }
    }
    Engine::Task<void> Initialize(Engine::CancellationToken token) override { return _remoteConfigsService->Initialize(std::move(token)); }
    bool HasKey(const std::string& key) const override { return _remoteConfigsService->HasKey(key); }
    // Hands on the service's own pointer, so how long it stays valid is up to the service.
    const std::any* FindValue(const std::string& key) const override { return _remoteConfigsService->FindValue(key); }

private:
    std::shared_ptr<IRemoteConfigsService> _remoteConfigsService;
};

} // namespace Modules::RemoteConfigs::Impl
