/*
 * Fills in the description from which a pool is built, either in one go through a constructor or
 * step by step through chained setters. It can also be read back from an existing pool, to build
 * another one like it. Nothing here checks the values or creates any copies.
 */
#include "Core/Services/PoolManager/PoolSettings.h"

#include <utility>

#include "Core/Services/PoolManager/Impl/Pool.h"

namespace Core::Services::PoolManager {

// The type is not passed, so it keeps its default of single, and the template list stays empty.
PoolSettings::PoolSettings(std::string name, Engine::Ref<Engine::GameObject> prefab, int size, bool autoSizeIncrement,
                           Engine::Ref<Engine::Transform> objectsContainer)
    : name(std::move(name)), singlePoolPrefab(prefab), size(size), autoSizeIncrement(autoSizeIncrement),
      objectsContainer(objectsContainer) {}

PoolSettings::PoolSettings(Engine::Ref<Engine::GameObject> prefab, int size, bool autoSizeIncrement,
                           Engine::Ref<Engine::Transform> objectsContainer)
    : PoolSettings("", prefab, size, autoSizeIncrement, objectsContainer) {}

// Weights are taken as given; call RecalculateWeights afterwards to make the unlocked ones share
// what the locked ones leave of 100.
PoolSettings::PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool autoSizeIncrement,
                           Engine::Ref<Engine::Transform> objectsContainer)
    : name(std::move(name)), type(PoolType::Multi), multiPoolPrefabsList(std::move(prefabs)), size(size),
      autoSizeIncrement(autoSizeIncrement), objectsContainer(objectsContainer) {}

// Takes over the configuration only, not the pooled copies or the initialised state. The name
// comes along too, so give the result another one before registering it beside the source pool.
PoolSettings::PoolSettings(const Impl::Pool& pool)
    : name(pool.Name()), type(pool.Type()), singlePoolPrefab(pool.SinglePoolPrefab()),
      multiPoolPrefabsList(pool.MultiPoolPrefabs()), size(pool.Size()), autoSizeIncrement(pool.AutoSizeIncrement()),
      objectsContainer(pool.ObjectsContainer()) {}

PoolSettings& PoolSettings::SetName(std::string value) {
    name = std::move(value);
    return *this;
}
// Changes the type alone; a single template or template list set earlier stays stored.
PoolSettings& PoolSettings::SetType(PoolType value) {
    type = value;
    return *this;
}
PoolSettings& PoolSettings::SetSinglePrefab(Engine::Ref<Engine::GameObject> value) {
    singlePoolPrefab = value;
    return *this;
}
// Replaces the whole list rather than adding to it, and leaves the weights as passed.
PoolSettings& PoolSettings::SetMultiPrefabsList(std::vector<MultiPoolPrefab> value) {
    multiPoolPrefabsList = std::move(value);
    return *this;
}
PoolSettings& PoolSettings::SetSize(int value) {
    size = value;
    return *this;
}
PoolSettings& PoolSettings::SetAutoSizeIncrement(bool value) {
    autoSizeIncrement = value;
    return *this;
}
PoolSettings& PoolSettings::SetObjectsContainer(Engine::Ref<Engine::Transform> value) {
    objectsContainer = value;
    return *this;
}
// Assigns a default-built object, so the defaults live only in the member initialisers of the
// class.
PoolSettings& PoolSettings::Reset() {
    *this = PoolSettings();
    return *this;
}

// A field added to the class needs its own entry here to be described.
void PoolSettings::Describe(Engine::FieldList<PoolSettings>& fields) {
    fields.Field("name", &PoolSettings::name)
        .Field("type", &PoolSettings::type)
        .Field("singlePoolPrefab", &PoolSettings::singlePoolPrefab)
        .Field("multiPoolPrefabsList", &PoolSettings::multiPoolPrefabsList)
        .Field("size", &PoolSettings::size)
        .Field("autoSizeIncrement", &PoolSettings::autoSizeIncrement)
        .Field("objectsContainer", &PoolSettings::objectsContainer);
}

} // namespace Core::Services::PoolManager
