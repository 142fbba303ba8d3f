/*
 * Keeps copies of one prefab, or of several chosen by weight, and hands out an inactive one before
 * making another. The getters gather their arguments into PooledObjectSettings, the first request
 * fills the pool through Initialize, and Take then finds, replaces or adds a copy. Copies are
 * spawned through the PoolManager instance, so it has to exist before a pool is filled. Both pool
 * types share these steps through a prefab index, with kSingle selecting the one-prefab list.
 */
#include "Core/Services/PoolManager/Impl/Pool.h"

#include <string>

#include "Core/Services/PoolManager/Impl/PoolManager.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Log.h"

namespace Core::Services::PoolManager::Impl {

namespace {

constexpr const char* kInitialAddition = " ";
constexpr const char* kGrowthAddition = " e";

// With the hierarchy check, a copy that is switched on itself still counts as free while an
// inactive parent keeps it inactive.
bool InUse(const Engine::GameObject& copy, bool useActiveOnHierarchy) {
    return useActiveOnHierarchy ? copy.activeInHierarchy() : copy.activeSelf();
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

} // namespace

// Whether the pool counts as created at run time is settled here by asking the manager for the
// name, so registering the name before or after construction changes the answer.
Pool::Pool(const PoolSettings& builder)
    : _name(builder.name), _type(builder.type), _singlePoolPrefab(builder.singlePoolPrefab),
      _multiPoolPrefabsList(builder.multiPoolPrefabsList), _size(builder.size),
      _autoSizeIncrement(builder.autoSizeIncrement), _objectsContainer(builder.objectsContainer),
      _isRuntimeCreated(!PoolManager::PoolExists(builder.name)) {}

void Pool::Initialize() { _type == PoolType::Multi ? InitializeMulti() : InitializeSingle(); }

void Pool::InitializeSingle() {
    _pooledObjects.clear();
    if (!_singlePoolPrefab) {
        Engine::Log::Error("[PoolManager] There's no attached prefab at pool: " + Quoted(_name));
        // _inited stays false, so the next request tries to fill the pool again and logs again.
        return;
    }
    for (int i = 0; i < _size; ++i) {
        AppendCopy(kSingle, kInitialAddition);
    }
    _inited = true;
}

void Pool::InitializeMulti() {
    _multiPooledObjects.clear();
    for (int index = 0; index < MultiPoolPrefabsAmount(); ++index) {
        // The list is added before the prefab check, so an entry without a prefab still has its
        // empty list and later indexes keep matching the prefab list.
        _multiPooledObjects.emplace_back();
        if (!PrefabOf(index)) {
            Engine::Log::Error("[PoolManager] There's not attached prefab at pool: " + Quoted(_name));
            continue;
        }
        for (int i = 0; i < _size; ++i) {
            AppendCopy(index, kInitialAddition);
        }
        _inited = true;
    }
}

Engine::GameObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(true, activateObject, false, Engine::Vector3());
}
Engine::GameObject* Pool::GetPooledObject(Engine::Vector3 position, bool activateObject) {
    return GetPooledObject(true, activateObject, true, position);
}
Engine::GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(false, activateObject, false, Engine::Vector3());
}
Engine::GameObject* Pool::GetHierarchyPooledObject(Engine::Vector3 position, bool activateObject) {
    return GetPooledObject(false, activateObject, true, position);
}

Engine::GameObject* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                          Engine::Vector3 position) {
    // The flag is inverted on the way in: GetPooledObject passes true and tests a copy's own
    // active state, GetHierarchyPooledObject passes false and tests its state in the hierarchy.
    PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
    if (setPosition) {
        settings.SetPosition(position);
    }
    return GetPooledObject(settings);
}

Engine::GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    if (!_inited) {
        Initialize();
    }
    if (_type != PoolType::Multi) {
        return Take(kSingle, settings);
    }
    // Without lists there is nothing to choose from, so the weighted draw is skipped.
    if (_multiPooledObjects.empty()) {
        return nullptr;
    }
    return Take(PickWeightedIndex(), settings);
}

Engine::GameObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& setting) {
    if (!_inited) {
        Initialize();
    }
    // Checked against the lists built so far, not the prefab list; an index outside them yields
    // null and never reaches CopiesOf, which would add lists for it.
    if (index < 0 || index >= static_cast<int>(_multiPooledObjects.size())) {
        return nullptr;
    }
    return Take(index, setting);
}

const Pool::MultiPoolPrefab* Pool::MultiPoolPrefabByIndex(int index) const {
    if (index < 0 || index >= MultiPoolPrefabsAmount()) {
        return nullptr;
    }
    return &_multiPoolPrefabsList[static_cast<std::size_t>(index)];
}

void Pool::CreatePoolObjects(int count) {
    for (int i = 0; i < count; ++i) {
        AppendCopy(kSingle, kInitialAddition);
    }
}

void Pool::ResetParrents() {
    ForEachCopy(
        [](Engine::GameObject& copy, Engine::Transform* container) {
            if (copy.transform().parent() != container) {
                copy.transform().SetParent(container, true);
            }
        },
        _objectsContainer.TryGet());
}

// Deactivating is all it takes to return a copy, since Take looks for inactive ones. Callers still
// holding a pointer to a copy are not told.
void Pool::ReturnToPoolEverything(bool resetParrent) {
    if (resetParrent) {
        ResetParrents();
    }
    ForEachCopy([](Engine::GameObject& copy, Engine::Transform*) { copy.SetActive(false); }, nullptr);
}

void Pool::Clear() {
    ForEachCopy([](Engine::GameObject& copy, Engine::Transform*) { Engine::Object::Destroy(&copy); }, nullptr);
    // The lists are emptied before OnPoolCleared runs, so the hook sees a pool without copies.
    _pooledObjects.clear();
    _multiPooledObjects.clear();
    OnPoolCleared();
}

bool Pool::IsAllPrefabsAssigned() const {
    // A single prefab settles the answer without a look at the list; otherwise the list must be
    // non-empty and have no gaps.
    if (_singlePoolPrefab) {
        return true;
    }
    if (_multiPoolPrefabsList.empty()) {
        return false;
    }
    for (const MultiPoolPrefab& entry : _multiPoolPrefabsList) {
        if (!entry.prefab) {
            return false;
        }
    }
    return true;
}

// Rebuilds the single-prefab list from its living copies in their old order, logging one error for
// each dropped reference.
void Pool::DeleteAllNullRefsInSpawnedObjects() {
    Copies alive;
    for (const auto& copy : _pooledObjects) {
        if (copy) {
            alive.push_back(copy);
        } else {
            Engine::Log::Error("Found null ref in pool: " + _name);
        }
    }
    _pooledObjects = std::move(alive);
}

void Pool::GrowSingle() { AppendCopy(kSingle, kGrowthAddition); }

int Pool::DrawWeightedValue(int weightSum) const { return Engine::Random::Range(1, weightSum); }

Engine::Ref<Engine::GameObject> Pool::PrefabOf(int prefabIndex) const {
    if (prefabIndex == kSingle) {
        return _singlePoolPrefab;
    }
    const MultiPoolPrefab* entry = MultiPoolPrefabByIndex(prefabIndex);
    return entry ? entry->prefab : Engine::Ref<Engine::GameObject>();
}

// Adds empty lists until the index exists. That can move the lists in memory, so a reference
// returned earlier must not be kept across a call with a higher index.
Pool::Copies& Pool::CopiesOf(int prefabIndex) {
    if (prefabIndex == kSingle) {
        return _pooledObjects;
    }
    while (static_cast<int>(_multiPooledObjects.size()) <= prefabIndex) {
        _multiPooledObjects.emplace_back();
    }
    return _multiPooledObjects[static_cast<std::size_t>(prefabIndex)];
}

Engine::GameObject* Pool::MakeCopy(int prefabIndex, const char* nameAddition) {
    PoolManager* manager = PoolManager::instance();
    if (!manager) {
        Engine::Log::Error("[PoolManager] No pool manager to make copies for pool: " + Quoted(_name));
        return nullptr;
    }
    Engine::GameObject* copy = manager->SpawnObject(PrefabOf(prefabIndex), _objectsContainer.TryGet());
    if (!copy) {
        return nullptr;
    }
    // With 7 as the manager's count, a copy named "Bullet" becomes "Bullet 7", or "Bullet e7" when
    // it was added because the pool ran out.
    copy->SetName(copy->name() + nameAddition + std::to_string(manager->SpawnedObjectsAmount()));
    // New copies start inactive, which is what marks them as free for Take.
    copy->SetActive(false);
    return copy;
}

Engine::GameObject* Pool::AppendCopy(int prefabIndex, const char* nameAddition) {
    Engine::GameObject* copy = MakeCopy(prefabIndex, nameAddition);
    if (!copy) {
        return nullptr;
    }
    // Stored before the init hook runs, so the hook already finds the copy in its list.
    CopiesOf(prefabIndex).push_back(copy);
    prefabIndex == kSingle ? InitGenericSingleObject(*copy) : InitGenericMultiObject(prefabIndex, *copy);
    return copy;
}

// Returns the first free copy, replacing destroyed ones met on the way. When all are in use it
// adds one if the pool may grow, and otherwise returns null, which callers must expect.
Engine::GameObject* Pool::Take(int prefabIndex, const PooledObjectSettings& settings) {
    // Walked by index: replacing a copy may grow the multi-type lists.
    for (std::size_t i = 0; i < CopiesOf(prefabIndex).size(); ++i) {
        if (!CopiesOf(prefabIndex)[i]) {
            OnDestroyedObjectFound(PrefabOf(prefabIndex));
            Engine::GameObject* fresh = MakeCopy(prefabIndex, kInitialAddition);
            // The replacement takes the dead copy's slot; if none could be made, the slot stays
            // empty and the search moves on.
            CopiesOf(prefabIndex)[i] = fresh;
            if (fresh) {
                prefabIndex == kSingle ? InitGenericSingleObject(*fresh) : InitGenericMultiObject(prefabIndex, *fresh);
            }
        }
        Engine::GameObject* copy = CopiesOf(prefabIndex)[i].TryGet();
        // No separate record of taken copies exists, so one that is still inactive after ApplyTo
        // can be handed out again by the next call.
        if (copy && !InUse(*copy, settings.UseActiveOnHierarchy())) {
            settings.ApplyTo(*copy);
            return copy;
        }
    }
    if (!_autoSizeIncrement) {
        return nullptr;
    }
    Engine::GameObject* grown = AppendCopy(prefabIndex, kGrowthAddition);
    if (grown) {
        settings.ApplyTo(*grown);
    }
    return grown;
}

// Picks the first entry whose running weight sum reaches the drawn value. With weights 1, 3, 2 and
// a draw of 3 the sums go 1, 4, so index 1 is chosen.
int Pool::PickWeightedIndex() const {
    int weightSum = 0;
    for (const MultiPoolPrefab& entry : _multiPoolPrefabsList) {
        weightSum += entry.weight;
    }
    const int drawn = DrawWeightedValue(weightSum);
    int runningSum = 0;
    for (int index = 0; index < MultiPoolPrefabsAmount(); ++index) {
        runningSum += _multiPoolPrefabsList[static_cast<std::size_t>(index)].weight;
        if (runningSum >= drawn) {
            return index;
        }
    }
    // Reached when no running sum gets as high as the drawn value; the first prefab is then used.
    Engine::Log::Error("[Pool Manager] Random value(" + std::to_string(drawn) +
                       ") is out of weights sum range at pool: " + Quoted(_name));
    return 0;
}

// The action is a plain function pointer and can't capture, so the container travels as an
// argument. Actions must not add copies, because growing a list during the walk would invalidate
// its iterators.
void Pool::ForEachCopy(void (*action)(Engine::GameObject&, Engine::Transform*), Engine::Transform* container) {
    const auto visit = [&](const Copies& copies) {
        for (const auto& ref : copies) {
            if (Engine::GameObject* copy = ref.TryGet()) {
                action(*copy, container);
            }
        }
    };
    visit(_pooledObjects);
    for (const Copies& copies : _multiPooledObjects) {
        visit(copies);
    }
}

} // namespace Core::Services::PoolManager::Impl
