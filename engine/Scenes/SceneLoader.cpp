/*
 * Queues scene loads and unloads and carries them out one at a time, in two steps of a frame. In
 * the Draw phase the front request is prepared: a load gets its asset, and the objects of the
 * scenes that are to go are marked for destruction. The frame's destruction pass follows, and in
 * the SceneActivation phase the request leaves the queue, the registry is changed, events are
 * raised and the operation is completed. A request that has already failed goes through the same
 * queue, so its operation ends in its turn.
 */
#include "engine/Scenes/SceneLoader.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/TreeBuilder.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Engine {

namespace {

// An exception that leaves the event is logged here, so a failing handler can't cut short the
// scene change that raised it.
template <typename... Args> void Raise(const Event<Args...>& event, Args... args) {
    try {
        event.Invoke(args...);
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// Every scene file under the root whose scene name is `name`, in path order.
std::vector<std::string> ScenesNamed(const std::string& name) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    const fs::path root(AssetDatabase::Root());
    // Errors go to the error code instead of being thrown: a root that can't be opened ends the
    // walk at once and gives an empty list.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string file = it->path().lexically_relative(root).generic_string();
        if (EndsWith(file, SceneAsset::FileSuffix) && SceneAsset::SceneNameOf(file) == name &&
            it->is_regular_file(error)) {
            found.push_back(file);
        }
    }
    // Directory order is unspecified; sorting keeps the two files named in an ambiguity message
    // the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

SceneRegistry& Registry() {
    return Runtime::Instance().Scenes();
}

} // namespace

// Accepts a file path ending in ".scene.json", a scene path, or a bare name that is searched for
// in the whole asset folder, so "Game" finds "Scenes/Game.scene.json". Throws
// InvalidOperationError when no file or more than one fits.
std::string SceneLoader::FindSceneFile(const std::string& nameOrPath) {
    const auto missing = [&](const std::string& why) {
        return InvalidOperationError("Scene '" + nameOrPath + "' couldn't be loaded: " + why);
    };
    std::string file;
    if (EndsWith(nameOrPath, SceneAsset::FileSuffix)) {
        try {
            file = AssetDatabase::NormalizePath(nameOrPath);
        } catch (const ContentError& error) {
            throw missing(error.what());
        }
    } else if (file = SceneAsset::FileOf(nameOrPath); file.empty()) {
        // FileOf gave nothing, so only a bare name is left; a slash means a path of the wrong
        // form.
        if (nameOrPath.empty() || nameOrPath.find('/') != std::string::npos) {
            throw missing("it is neither a scene name nor a scene path like 'Assets/Scenes/Game.scene'");
        }
        const auto found = ScenesNamed(nameOrPath);
        if (found.size() > 1) {
            throw missing("the name is ambiguous: " + found[0] + " and " + found[1]);
        }
        file = found.empty() ? std::string() : found.front();
    }
    if (file.empty() || !AssetDatabase::Exists(file)) {
        throw missing("no scene file " + (file.empty() ? nameOrPath + SceneAsset::FileSuffix : file) +
                      " under the asset folder '" + AssetDatabase::Root() + "'");
    }
    return file;
}

std::shared_ptr<AsyncOperation> SceneLoader::Load(const std::string& nameOrPath, LoadSceneMode mode, bool nextFrame) {
    Request request;
    request.kind = Kind::Load;
    request.mode = mode;
    request.label = nameOrPath;
    request.dueFrame = Time::frameCount() + (nextFrame ? 1 : 0);
    // A failed lookup is logged and queued instead of thrown: the caller still gets an operation,
    // which faults when its turn comes.
    try {
        request.file = FindSceneFile(nameOrPath);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        request.failure = std::current_exception();
    }
    _requests.push_back(request);
    return request.operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::Unload(Scene scene, const std::string& label) {
    Request request;
    request.kind = Kind::Unload;
    request.label = label;
    request.scene = scene;
    request.dueFrame = Time::frameCount() + 1;
    // This checks the state at the time of the call; PrepareUnload checks again, because requests
    // ahead in the queue may unload the scene first.
    if (!scene.isLoaded() || scene == Registry().PersistentScene()) {
        const std::string message = "Scene '" + label + "' can't be unloaded: it is not a loaded scene.";
        Log::Error(message);
        request.failure = std::make_exception_ptr(InvalidOperationError(message));
    }
    _requests.push_back(request);
    return request.operation;
}

bool SceneLoader::SetActive(Scene scene) {
    const Scene previous = Registry().ActiveScene();
    if (!Registry().SetActiveScene(scene)) {
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (previous != scene) {
        Raise(activeSceneChanged, previous, scene);
    }
    return true;
}

void SceneLoader::Step(FramePhase phase) {
    if (_requests.empty()) {
        return;
    }
    if (phase == FramePhase::Draw) {
        Request& next = _requests.front();
        // Only the front request is looked at, so one frame finishes at most one. Two loads asked
        // for in frame 10 with nextFrame set, on an empty queue, are activated in frames 11 and
        // 12.
        if (!next.committed && Time::frameCount() >= next.dueFrame) {
            Prepare(next);
        }
    } else if (phase == FramePhase::SceneActivation && _requests.front().committed) {
        // Off the queue first: the events may ask for more loads.
        Request request = std::move(_requests.front());
        _requests.pop_front();
        Activate(request);
    }
}

void SceneLoader::Prepare(Request& request) {
    // Nothing is torn down for a failed request; committing it lets Activate report the failure.
    if (request.failure) {
        request.committed = true;
    } else if (request.kind == Kind::Load) {
        PrepareLoad(request);
    } else {
        PrepareUnload(request);
    }
}

void SceneLoader::PrepareLoad(Request& request) {
    // While activation is held back, this method runs again in every Draw phase; the asset kept in
    // the request spares it a second load.
    if (!request.asset) {
        try {
            request.asset = AssetDatabase::Load<SceneAsset>(request.file);
        } catch (const std::exception& error) {
            Log::Error("Scene '" + request.label + "' couldn't be loaded: " + error.what());
            request.failure = std::current_exception();
            request.committed = true;
            return;
        }
    }
    request.operation->SetProgress(0.9f);
    // Left uncommitted, the request stays at the front and blocks those behind it. No scene has
    // been torn down yet, so the current ones keep running.
    if (!request.operation->allowSceneActivation()) {
        return;
    }
    request.committed = true;
    if (request.mode == LoadSceneMode::Single) {
        // Marking the objects now lets this frame's destruction pass release them before
        // ActivateLoad builds the new scene.
        for (Scene scene : Registry().LoadedScenes()) {
            TearDown(scene);
        }
    }
}

void SceneLoader::PrepareUnload(Request& request) {
    request.committed = true;
    if (!request.scene.isLoaded()) {
        FailRequest(request, std::make_exception_ptr(InvalidOperationError(
                                 "Scene '" + request.label + "' can't be unloaded: it is no longer loaded.")));
        return;
    }
    // With two scenes loaded the unload goes ahead; with one it is refused.
    if (Registry().LoadedScenes().size() <= 1) {
        FailRequest(request, std::make_exception_ptr(InvalidOperationError(
                                 "Scene '" + request.label + "' can't be unloaded: it is the last loaded scene.")));
        return;
    }
    TearDown(request.scene);
}

// Only records the failure. The operation is completed later by Activate, so callers see it end in
// the SceneActivation phase.
void SceneLoader::FailRequest(Request& request, std::exception_ptr failure) {
    Log::Error(DescribeException(failure));
    request.failure = std::move(failure);
}

void SceneLoader::Activate(Request& request) {
    if (request.failure) {
        request.operation->Fail(request.failure);
    } else if (request.kind == Kind::Load) {
        ActivateLoad(request);
    } else {
        ActivateUnload(request);
    }
}

void SceneLoader::ActivateLoad(Request& request) {
    // The asset is looked up again because the destruction pass has run since PrepareLoad.
    SceneAsset* asset = request.asset.TryGet();
    if (!asset) {
        request.operation->Fail(std::make_exception_ptr(
            InvalidOperationError("Scene '" + request.label + "' couldn't be loaded: its asset was destroyed.")));
        return;
    }
    const Scene previous = Registry().ActiveScene();
    if (request.mode == LoadSceneMode::Single) {
        // This copy outlives the registry changes below and is walked a second time for the
        // events. Every old scene is marked unloaded before the first sceneUnloaded, so no handler
        // runs with only some of them gone.
        const std::vector<Scene> leaving = Registry().LoadedScenes();
        for (Scene scene : leaving) {
            DiscardLeftovers(scene);
            Registry().MarkUnloaded(scene.handle());
        }
        for (Scene scene : leaving) {
            Raise(sceneUnloaded, scene);
        }
    }
    const Scene scene = Registry().CreateScene(asset->sceneName(), asset->scenePath());
    if (request.mode == LoadSceneMode::Single) {
        // Done before the build, so code woken by it already finds the new scene active. An
        // additive load leaves the active scene alone.
        Registry().SetActiveScene(scene);
    }
    try {
        // Holds back waking until the roots are in their scene and sceneConstructed has been
        // raised. Unless an outer scope is open, the objects wake at the end of this block, before
        // sceneLoaded.
        ConstructionScope construction;
        const std::vector<GameObject*> objects = TreeBuilder::Build(asset->tree(), nullptr);
        for (std::size_t root : asset->tree().roots) {
            Registry().MoveToScene(*objects[root], scene.handle());
        }
        Raise(sceneConstructed, scene);
    } catch (const std::exception& error) {
        Log::Error("Scene '" + request.label + "' couldn't be built: " + error.what());
        Registry().MarkUnloaded(scene.handle());
        request.operation->Fail(std::current_exception());
        return;
    }
    const Scene active = Registry().ActiveScene();
    if (active != previous) {
        Raise(activeSceneChanged, previous, active);
    }
    Raise(sceneLoaded, scene, request.mode);
    // Comes last, so completed handlers and the task follow the scene events.
    request.operation->Succeed();
}

void SceneLoader::ActivateUnload(Request& request) {
    // Read before MarkUnloaded, so that a change of active scene caused by the unload shows up in
    // the comparison below.
    const Scene previous = Registry().ActiveScene();
    DiscardLeftovers(request.scene);
    Registry().MarkUnloaded(request.scene.handle());
    Raise(sceneUnloaded, request.scene);
    const Scene active = Registry().ActiveScene();
    if (active != previous) {
        Raise(activeSceneChanged, previous, active);
    }
    request.operation->Succeed();
}

// Destroying the roots is enough, since their children go with them.
void SceneLoader::TearDown(Scene scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        Object::Destroy(root);
    }
}

void SceneLoader::DiscardLeftovers(Scene scene) {
    // Made after the tear-down (by OnDestroy or an end-of-frame routine): they can't be
    // released before the next frame's end, so they are switched off now.
    for (GameObject* root : scene.GetRootGameObjects()) {
        // Otherwise its behaviours could still get Update and LateUpdate in the next frame, which
        // come before that frame's destruction pass.
        root->SetActive(false);
        Object::Destroy(root);
    }
}

} // namespace Engine
