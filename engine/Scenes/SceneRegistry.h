#pragma once
// The scenes of the run and their root objects. The persistent scene holds the roots marked
// to survive scene loads; it is loaded and valid for the whole run and never the active scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scenes/Scene.h"

namespace Engine {

class GameObject;
class Transform;

struct SceneRecord {
    std::int32_t handle = 0;
    std::string name;
    std::string path;
    bool loaded = true;
    std::vector<Transform*> roots;
};

class SceneRegistry {
public:
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    SceneRegistry();

    /// A new, loaded, empty scene. The first scene created becomes the active one.
    Scene CreateScene(const std::string& name, const std::string& path = "");
    Scene ActiveScene() const { return Scene(_activeHandle); }
    /// False (and no change) for an invalid, unloaded or persistent scene.
    bool SetActiveScene(Scene scene);
    Scene PersistentScene() const { return Scene(_persistentHandle); }
    /// Loaded scenes in load order, the persistent one excluded.
    std::vector<Scene> LoadedScenes() const;
    const SceneRecord* Find(std::int32_t handle) const;
    SceneRecord* Find(std::int32_t handle);

    /// Root transforms of a scene, in hierarchy order (an empty list for an unknown handle).
    std::vector<Transform*>& Roots(std::int32_t handle);
    /// Moves the object and its subtree into the scene; roots change lists.
    void MoveToScene(GameObject& object, std::int32_t handle);
    /// Moves a root (or the root of the object) into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    /// Marks the scene unloaded and forgets its roots (their objects are destroyed by the caller).
    void MarkUnloaded(std::int32_t handle);
    void Clear();

private:
    void SetSceneHandle(Transform& node, std::int32_t handle);

    std::vector<SceneRecord> _scenes;
    std::vector<Transform*> _orphans;
    std::int32_t _nextHandle = 1;
    std::int32_t _activeHandle = 0;
    std::int32_t _persistentHandle = 0;
};

} // namespace Engine
