#pragma once
// Remotely configured values read by key with a typed default. A value counts only when it was
// stored with exactly the asked type (an int is not a float).
#include <any>
#include <string>

#include "engine/Tasks/Task.h"

namespace Modules::RemoteConfigs {

class IRemoteConfigsService {
public:
    virtual ~IRemoteConfigsService() = default;
    virtual Engine::Task<void> Initialize(Engine::CancellationToken token) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// The stored value, or nullptr when the key is absent.
    virtual const std::any* FindValue(const std::string& key) const = 0;

    template <typename T>
    T GetValue(const std::string& key, T defaultValue) const {
        const std::any* value = FindValue(key);
        const T* typed = value ? std::any_cast<T>(value) : nullptr;
        return typed ? *typed : defaultValue;
    }
};

} // namespace Modules::RemoteConfigs
