/*
 * Brings the authored pools up in two passes when the manager wakes: entries are first registered
 * by name, then the registered ones are filled. Filling leads back here, because pools make their
 * copies through the registered manager, so the instance has to be set before the pools
 * initialise.
 */
#include "Core/Services/PoolManager/Impl/PoolManager.h"

#include "Core/Services/PoolManager/Impl/Pool.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"

namespace Core::Services::PoolManager::Impl {

bool PoolManager::PoolExists(const std::string& name) {
    const PoolManager* manager = instance();
    return manager && manager->_poolsDictionary.count(name) > 0;
}

Engine::GameObject* PoolManager::SpawnObject(const Engine::Ref<Engine::GameObject>& prefab, Engine::Transform* parent) {
    const Engine::GameObject* original = prefab.TryGet();
    if (!original) {
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*original, parent);
    ++_spawnedObjectAmount;
    return copy;
}

Pool* PoolManager::GetPool(const std::string& name) const {
    const auto found = _poolsDictionary.find(name);
    return found == _poolsDictionary.end() ? nullptr : found->second.get();
}

void PoolManager::Awake() {
    if (!_instance) {
        _instance = this;
    }
    InitializePools();
}

void PoolManager::OnDestroy() {
    // A second manager that never registered must not clear the first one's registration when it
    // is destroyed.
    if (_instance.Unchecked() == this) {
        _instance.Reset();
    }
}

void PoolManager::InitializePools() {
    std::vector<std::shared_ptr<Pool>> ordered;
    for (const PoolSettings& settings : _poolsList) {
        // The break ends registration only. With names A, B, A, C, pools A and B are still filled
        // below and C is never registered.
        if (_poolsDictionary.count(settings.name) > 0) {
            Engine::Log::Error("[PoolManager] Pool with the same name already exists: \"" + settings.name + "\"");
            break;
        }
        auto pool = std::make_shared<Pool>(settings);
        pool->_isRuntimeCreated = false;
        _poolsDictionary.emplace(settings.name, pool);
        // The dictionary iterates by name, so list order has to be kept separately.
        ordered.push_back(pool);
    }
    for (const auto& pool : ordered) {
        pool->Initialize();
    }
}

} // namespace Core::Services::PoolManager::Impl
