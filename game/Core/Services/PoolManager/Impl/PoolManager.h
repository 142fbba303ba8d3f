#pragma once
// The scene component that registers the pools authored on it by name and makes (and counts)
// every pooled copy. The first manager to wake registers itself as the one instance; the
// pools then initialise in list order. A second pool of a taken name stops the initialisation
// with an error, leaving the pools before it registered.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Services/PoolManager/PoolSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Core::Services::PoolManager::Impl {

class Pool;

class PoolManager final : public Engine::Behaviour {
  public:
    /// The registered manager; nullptr when none is alive.
    static PoolManager* instance() { return _instance.TryGet(); }
    /// Whether the registered manager holds a pool of that name; false without a manager.
    static bool PoolExists(const std::string& name);
    /// The container that no code sets; kept for the pools' shared parent.
    static Engine::Transform* ObjectsContainerTransform() { return _objectsContainer.TryGet(); }

    /// A new copy of `prefab` under `parent`, counted; nullptr (nothing counted) without a template.
    Engine::GameObject* SpawnObject(const Engine::Ref<Engine::GameObject>& prefab, Engine::Transform* parent);
    int SpawnedObjectsAmount() const { return _spawnedObjectAmount; }
    /// The registered pool of that name; nullptr when there is none.
    Pool* GetPool(const std::string& name) const;

    void SetPools(std::vector<PoolSettings> pools) { _poolsList = std::move(pools); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<PoolManager>& fields) { fields.Field("_poolsList", &PoolManager::_poolsList); }

  private:
    void InitializePools();

    static inline Engine::Ref<PoolManager> _instance;
    static inline Engine::Ref<Engine::Transform> _objectsContainer;

    std::vector<PoolSettings> _poolsList;
    std::map<std::string, std::shared_ptr<Pool>> _poolsDictionary;
    int _spawnedObjectAmount = 0;
};

} // namespace Core::Services::PoolManager::Impl
