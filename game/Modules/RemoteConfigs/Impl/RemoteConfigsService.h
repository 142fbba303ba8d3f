#pragma once
#include <unordered_map>

#include "Modules/RemoteConfigs/IRemoteConfigsService.h"

namespace Modules::RemoteConfigs::Impl {

/// No value source is connected: initialisation completes at once and every read gives its
/// default.
class RemoteConfigsService final : public IRemoteConfigsService {
public:
    Engine::Task<void> Initialize(Engine::CancellationToken) override { return Engine::Task<void>::CompletedTask(); }
    bool HasKey(const std::string& key) const override { return _configs.count(key) != 0; }
    const std::any* FindValue(const std::string& key) const override {
        const auto it = _configs.find(key);
        return it == _configs.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, std::any> _configs;
};

} // namespace Modules::RemoteConfigs::Impl
