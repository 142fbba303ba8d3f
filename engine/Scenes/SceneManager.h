#pragma once
// Scene loading for game code. Scenes are files "<Name>.scene.json" under the asset root (see
// SceneAsset.h and engine/Assets/README.md); a scene is named by its name ("Game") or by its
// path ("Assets/Scenes/Game.scene", the form Scene::path() gives).
//
// Loads never happen inside the call: LoadScene switches at the end of the current frame, the
// async forms on a later frame (SceneLoader.h gives the order of what happens then). Loading a
// scene that does not exist, or whose file is broken, logs an error and fails the operation;
// nothing is torn down then.
//
// The events belong to the run: Runtime::Reset drops their handlers.
#include "engine/Objects/Event.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/LoadSceneMode.h"
#include "engine/Scenes/Scene.h"

#include <memory>
#include <string>

namespace Engine {

class GameObject;

class SceneManager {
  public:
    /// Loads the scene at the end of the current frame.
    static void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads the scene on a later frame. Never null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene (its objects are destroyed) on a later frame; fails for the last
    /// loaded scene and for one that is not loaded. Never null.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    /// False (and no change) for a scene that is not loaded or is the persistent one.
    static bool SetActiveScene(Scene scene);
    /// The first loaded scene of that name, or an invalid scene.
    static Scene GetSceneByName(const std::string& name);
    /// The first loaded scene with that path ("Assets/Scenes/Game.scene"), or an invalid scene.
    static Scene GetSceneByPath(const std::string& path);
    /// Loaded scenes, the persistent one not counted.
    static int sceneCount();
    /// The loaded scene at the index, in load order; an invalid scene when out of range.
    static Scene GetSceneAt(int index);
    /// Moves the object's root into the persistent scene, which no load unloads.
    static void DontDestroyOnLoad(GameObject& object);

    /// (scene, mode) after the scene's Awake/OnEnable calls.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    /// (previous, new active scene).
    static Event<Scene, Scene>& activeSceneChanged();
    /// The scene's objects all exist, none is awake yet (for the dependency container).
    static Event<Scene>& sceneConstructed();
};

} // namespace Engine
