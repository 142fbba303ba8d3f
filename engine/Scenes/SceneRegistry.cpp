/*
 * Keeps one record per scene and answers the queries of Scene, which is only a handle looked up
 * here on each call. Records stay in the list after an unload, merely flagged, until Clear drops
 * them all. Root lists and the scene handle stored in each GameObject describe the same
 * membership, so MoveToScene updates both. Handle 0 means no scene: numbering starts at 1.
 */
#include "engine/Scenes/SceneRegistry.h"

#include <algorithm>

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

SceneRegistry::SceneRegistry() { Clear(); }

// _nextHandle is deliberately not reset, so a Scene kept from before matches no new record. For
// example, with persistent scene 1 and a game scene 2, Clear makes the new persistent scene 3, and
// handle 2 then finds nothing.
void SceneRegistry::Clear() {
    _scenes.clear();
    _orphans.clear();
    _activeHandle = 0;
    SceneRecord persistent;
    persistent.handle = _nextHandle++;
    persistent.name = PersistentSceneName;
    _persistentHandle = persistent.handle;
    _scenes.push_back(std::move(persistent));
}

Scene SceneRegistry::CreateScene(const std::string& name, const std::string& path) {
    SceneRecord record;
    record.handle = _nextHandle++;
    record.name = name;
    record.path = path;
    // Growing the vector may move the records, so pointers from Find and references from Roots
    // must not be held across this call.
    _scenes.push_back(std::move(record));
    // Also applies after the last loaded scene was unloaded, when MarkUnloaded has put the active
    // handle back to 0.
    if (_activeHandle == 0) {
        _activeHandle = _scenes.back().handle;
    }
    return Scene(_scenes.back().handle);
}

bool SceneRegistry::SetActiveScene(Scene scene) {
    const SceneRecord* record = Find(scene.handle());
    if (!record || !record->loaded || record->handle == _persistentHandle) {
        return false;
    }
    _activeHandle = record->handle;
    return true;
}

std::vector<Scene> SceneRegistry::LoadedScenes() const {
    std::vector<Scene> scenes;
    for (const auto& record : _scenes) {
        if (record.loaded && record.handle != _persistentHandle) {
            scenes.emplace_back(record.handle);
        }
    }
    return scenes;
}

const SceneRecord* SceneRegistry::Find(std::int32_t handle) const {
    const auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const SceneRecord& r) { return r.handle == handle; });
    return it == _scenes.end() ? nullptr : &*it;
}

SceneRecord* SceneRegistry::Find(std::int32_t handle) {
    return const_cast<SceneRecord*>(static_cast<const SceneRegistry*>(this)->Find(handle));
}

std::vector<Transform*>& SceneRegistry::Roots(std::int32_t handle) {
    SceneRecord* record = Find(handle);
    // Unknown handles all share the one orphan list, so callers always get a list they can modify.
    return record ? record->roots : _orphans;
}

// Recurses through the children so that the whole subtree carries the same handle; root lists are
// not touched.
void SceneRegistry::SetSceneHandle(Transform& node, std::int32_t handle) {
    node.gameObject()._sceneHandle = handle;
    for (Transform* child : node.children()) {
        SetSceneHandle(*child, handle);
    }
}

void SceneRegistry::MoveToScene(GameObject& object, std::int32_t handle) {
    if (object._sceneHandle == handle) {
        return;
    }
    Transform& node = object.transform();
    if (!node.parent()) {
        auto& from = Roots(object._sceneHandle);
        const auto it = std::find(from.begin(), from.end(), &node);
        if (it != from.end()) {
            // Erase before the push: the object must never stand in two root lists, and it joins
            // the end of the new one.
            from.erase(it);
            SetSceneHandle(node, handle);
            Roots(handle).push_back(&node);
            return;
        }
    }
    // Reached by a child, which stays under its parent, or by a parentless object that its scene's
    // list does not hold. Only the handles change, and no root list gains an entry.
    SetSceneHandle(node, handle);
}

void SceneRegistry::DontDestroyOnLoad(GameObject& object) {
    // Starts from the topmost ancestor, so passing a child takes its entire hierarchy along.
    MoveToScene(object.transform().root().gameObject(), _persistentHandle);
}

void SceneRegistry::MarkUnloaded(std::int32_t handle) {
    if (SceneRecord* record = Find(handle); record && handle != _persistentHandle) {
        // Must be cleared before LoadedScenes runs below, or the scene could be picked as its own
        // successor. With 2 and 3 loaded and 2 active, unloading 2 activates 3; unloading 3 then
        // leaves 0.
        record->loaded = false;
        record->roots.clear();
        if (_activeHandle == handle) {
            const auto loaded = LoadedScenes();
            _activeHandle = loaded.empty() ? 0 : loaded.front().handle();
        }
    }
}

// --- Scene handle queries ------------------------------------------------------------------

std::string Scene::name() const {
    const SceneRecord* record = Runtime::Instance().Scenes().Find(_handle);
    return record ? record->name : std::string();
}

std::string Scene::path() const {
    const SceneRecord* record = Runtime::Instance().Scenes().Find(_handle);
    return record ? record->path : std::string();
}

// An unloaded scene still has its record, so IsValid stays true and name() still answers while
// this returns false.
bool Scene::isLoaded() const {
    const SceneRecord* record = Runtime::Instance().Scenes().Find(_handle);
    return record && record->loaded;
}

bool Scene::IsValid() const { return Runtime::Instance().Scenes().Find(_handle) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    const SceneRecord* record = Runtime::Instance().Scenes().Find(_handle);
    if (record) {
        for (Transform* root : record->roots) {
            roots.push_back(&root->gameObject());
        }
    }
    return roots;
}

} // namespace Engine
