/*
 * Forwards the static scene calls to two systems of the running Runtime: loads, unloads,
 * active-scene changes and events go to SceneLoader, while lookups and the persistent scene go to
 * SceneRegistry. It keeps no state of its own; both systems are fetched through
 * Runtime::Instance() on each call. Lookups see only scenes the registry counts as loaded, so a
 * scene whose load is still queued is not found.
 */
#include "engine/Scenes/SceneManager.h"

#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneLoader.h"

namespace Engine {

namespace {

SceneLoader& Loader() {
    return Runtime::Instance().System<SceneLoader>();
}
SceneRegistry& Registry() {
    return Runtime::Instance().Scenes();
}

} // namespace

// The operation is dropped here, so a caller who must notice a failed load needs LoadSceneAsync.
void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
    Loader().Load(nameOrPath, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
    return Loader().Load(nameOrPath, mode, true);
}

// For an unknown name the scene passed on is invalid; the name goes along as the label, since such
// a scene has no name to give.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Loader().Unload(GetSceneByName(name), name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return Loader().Unload(scene, scene.name());
}

Scene SceneManager::GetActiveScene() {
    return Registry().ActiveScene();
}

// Goes through the loader, which owns activeSceneChanged, and not straight to the registry.
bool SceneManager::SetActiveScene(Scene scene) {
    return Loader().SetActive(scene);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (Scene scene : Registry().LoadedScenes()) {
        if (scene.name() == name) {
            return scene;
        }
    }
    return Scene();
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
    for (Scene scene : Registry().LoadedScenes()) {
        if (scene.path() == path) {
            return scene;
        }
    }
    return Scene();
}

int SceneManager::sceneCount() {
    return static_cast<int>(Registry().LoadedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    // One copy of the list serves both the bounds check and the read. With two scenes loaded, 0
    // and 1 are valid, while -1 and 2 give an invalid scene; testing for negatives first keeps the
    // cast to size_t from wrapping.
    const auto scenes = Registry().LoadedScenes();
    return index >= 0 && static_cast<std::size_t>(index) < scenes.size() ? scenes[static_cast<std::size_t>(index)]
                                                                         : Scene();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Registry().DontDestroyOnLoad(object);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Loader().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return Loader().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return Loader().activeSceneChanged;
}
Event<Scene>& SceneManager::sceneConstructed() {
    return Loader().sceneConstructed;
}

} // namespace Engine
