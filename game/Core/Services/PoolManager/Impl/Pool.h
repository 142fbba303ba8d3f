#pragma once
// A pool of inactive copies of one template (single type) or of several weighted templates
// (multi type). A request hands out the first copy not in use, placed and activated as asked;
// when every copy is in use a growing pool makes one more. Copies are made through the
// registered PoolManager, which names and counts them; without a manager no copy is made.
// A copy destroyed from outside is replaced in place by a fresh one on the next request.
#include <string>
#include <vector>

#include "Core/Services/PoolManager/MultiPoolPrefab.h"
#include "Core/Services/PoolManager/PoolSettings.h"
#include "Core/Services/PoolManager/PooledObjectSettings.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Core::Services::PoolManager::Impl {

class Pool {
  public:
    using PoolType = ::Core::Services::PoolManager::PoolType;
    using MultiPoolPrefab = ::Core::Services::PoolManager::MultiPoolPrefab;
    using Copies = std::vector<Engine::Ref<Engine::GameObject>>;

    explicit Pool(const PoolSettings& builder);
    virtual ~Pool() = default;

    const std::string& Name() const { return _name; }
    PoolType Type() const { return _type; }
    Engine::Ref<Engine::GameObject> SinglePoolPrefab() const { return _singlePoolPrefab; }
    int MultiPoolPrefabsAmount() const { return static_cast<int>(_multiPoolPrefabsList.size()); }
    const std::vector<MultiPoolPrefab>& MultiPoolPrefabs() const { return _multiPoolPrefabsList; }
    int Size() const { return _size; }
    bool AutoSizeIncrement() const { return _autoSizeIncrement; }
    Engine::Ref<Engine::Transform> ObjectsContainer() const { return _objectsContainer; }
    /// No pool of this name was registered with the pool manager when this one was built.
    bool IsRuntimeCreated() const { return _isRuntimeCreated; }
    bool IsInited() const { return _inited; }
    const Copies& PooledObjects() const { return _pooledObjects; }
    const std::vector<Copies>& MultiPooledObjects() const { return _multiPooledObjects; }

    /// Makes `size` copies of each template that exists; logs each missing template.
    void Initialize();

    /// A free copy, or nullptr when none can be had. The short forms count a copy as in use
    /// when active itself; the hierarchy forms when active in the hierarchy.
    Engine::GameObject* GetPooledObject(bool activateObject);
    Engine::GameObject* GetPooledObject(Engine::Vector3 position, bool activateObject);
    Engine::GameObject* GetHierarchyPooledObject(bool activateObject);
    Engine::GameObject* GetHierarchyPooledObject(Engine::Vector3 position, bool activateObject);
    Engine::GameObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                        Engine::Vector3 position);
    /// A multi-type pool picks its template by weight.
    Engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);
    /// A copy of the template at `index` of a multi-type pool; nullptr outside the list.
    Engine::GameObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& setting);
    /// The template entry at `index`; nullptr outside the list.
    const MultiPoolPrefab* MultiPoolPrefabByIndex(int index) const;

    /// Adds `count` copies to a single-type pool.
    void CreatePoolObjects(int count);
    /// Puts every copy that left the container back under it.
    void ResetParrents();
    /// Deactivates every copy, first putting it back under the container when `resetParrent`.
    void ReturnToPoolEverything(bool resetParrent);
    /// Destroys every copy and empties the lists.
    void Clear();
    void RecalculateWeights() { ::Core::Services::PoolManager::RecalculateWeights(_multiPoolPrefabsList); }
    bool IsAllPrefabsAssigned() const;
    /// Drops destroyed copies from the single-type list, logging each.
    void DeleteAllNullRefsInSpawnedObjects();

  protected:
    virtual void InitGenericSingleObject(Engine::GameObject& /*copy*/) {}
    virtual void InitGenericMultiObject(int /*prefabIndex*/, Engine::GameObject& /*copy*/) {}
    virtual void OnPoolCleared() {}
    /// Called before a destroyed copy is replaced.
    virtual void OnDestroyedObjectFound(const Engine::Ref<Engine::GameObject>& /*prefab*/) {}
    /// The weighted draw: from 1 up to but excluding the weight sum.
    virtual int DrawWeightedValue(int weightSum) const;
    /// Appends one more single-type copy, named as grown.
    void GrowSingle();

  private:
    friend class PoolManager; // marks the pools authored on it as not made at run time
    static constexpr int kSingle = -1;

    void InitializeSingle();
    void InitializeMulti();
    Engine::Ref<Engine::GameObject> PrefabOf(int prefabIndex) const;
    Copies& CopiesOf(int prefabIndex);
    /// Makes, names and deactivates a copy and tells the subclass; nullptr when impossible.
    Engine::GameObject* MakeCopy(int prefabIndex, const char* nameAddition);
    Engine::GameObject* AppendCopy(int prefabIndex, const char* nameAddition);
    Engine::GameObject* Take(int prefabIndex, const PooledObjectSettings& settings);
    int PickWeightedIndex() const;
    void ForEachCopy(void (*action)(Engine::GameObject&, Engine::Transform*), Engine::Transform* container);

    std::string _name;
    PoolType _type = PoolType::Single;
    Engine::Ref<Engine::GameObject> _singlePoolPrefab;
    std::vector<MultiPoolPrefab> _multiPoolPrefabsList;
    int _size = 10;
    bool _autoSizeIncrement = true;
    Engine::Ref<Engine::Transform> _objectsContainer;
    bool _isRuntimeCreated = false;
    bool _inited = false;
    Copies _pooledObjects;
    std::vector<Copies> _multiPooledObjects;
};

} // namespace Core::Services::PoolManager::Impl
