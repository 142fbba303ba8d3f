#pragma once
#include <string>
#include <vector>

#include "Core/Services/PoolManager/MultiPoolPrefab.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Core::Services::PoolManager {

namespace Impl {
class Pool;
}

/// The builder of a pool, and the form in which pools are authored on the pool manager.
class PoolSettings {
  public:
    PoolSettings() = default;
    PoolSettings(std::string name, Engine::Ref<Engine::GameObject> prefab, int size, bool autoSizeIncrement,
                 Engine::Ref<Engine::Transform> objectsContainer);
    PoolSettings(Engine::Ref<Engine::GameObject> prefab, int size, bool autoSizeIncrement,
                 Engine::Ref<Engine::Transform> objectsContainer);
    /// A multi-type builder.
    PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool autoSizeIncrement,
                 Engine::Ref<Engine::Transform> objectsContainer);
    explicit PoolSettings(const Impl::Pool& pool);

    PoolSettings& SetName(std::string value);
    PoolSettings& SetType(PoolType value);
    PoolSettings& SetSinglePrefab(Engine::Ref<Engine::GameObject> value);
    PoolSettings& SetMultiPrefabsList(std::vector<MultiPoolPrefab> value);
    PoolSettings& SetSize(int value);
    PoolSettings& SetAutoSizeIncrement(bool value);
    PoolSettings& SetObjectsContainer(Engine::Ref<Engine::Transform> value);
    /// Empty name, single type, no template, an empty template list, size 10, growth on, no container.
    PoolSettings& Reset();
    void RecalculateWeights() { ::Core::Services::PoolManager::RecalculateWeights(multiPoolPrefabsList); }

    static void Describe(Engine::FieldList<PoolSettings>& fields);

    std::string name;
    PoolType type = PoolType::Single;
    Engine::Ref<Engine::GameObject> singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    /// Copies made at initialisation, per template.
    int size = 10;
    bool autoSizeIncrement = true;
    Engine::Ref<Engine::Transform> objectsContainer;
};

} // namespace Core::Services::PoolManager
