#pragma once
// The engine system behind SceneManager: a queue of scene loads and unloads, served one per
// frame in request order, and the scene events.
//
// A request becomes due in the frame it was made (LoadScene) or in the next one (the async
// forms). In the draw phase of the frame that serves it, the scene file is loaded and, for a
// single-mode load or an unload, the roots of the scenes that go are destroyed, so that the
// frame's destruction step gives them OnDisable and OnDestroy as usual. In the scene-activation
// phase that follows, the old scenes are marked unloaded (sceneUnloaded) and the new one is
// built:
//   1. its scene record is created (and made active for a single-mode load);
//   2. its objects are made inside a ConstructionScope;
//   3. sceneConstructed is raised: every object exists, nothing is awake (the dependency
//      container builds the scene's scopes and injects here);
//   4. the scope closes: Awake and OnEnable in creation order;
//   5. activeSceneChanged (when the active scene changed), then sceneLoaded;
//   6. the operation completes.
// A handler that throws is logged and the load goes on.
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/LoadSceneMode.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneAsset.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>

namespace Engine {

class SceneLoader final : public IEngineSystem {
  public:
    /// After every other system of a phase: the scene goes after the last drawing.
    int Priority() const override { return 1000; }
    void Step(FramePhase phase) override;

    std::shared_ptr<AsyncOperation> Load(const std::string& nameOrPath, LoadSceneMode mode, bool nextFrame);
    std::shared_ptr<AsyncOperation> Unload(Scene scene, const std::string& label);
    bool SetActive(Scene scene);

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;
    Event<Scene> sceneConstructed;

    /// The scene file a name ("Game") or path ("Assets/Scenes/Game.scene",
    /// "Scenes/Game.scene.json") names; throws InvalidOperationError when there is none.
    static std::string FindSceneFile(const std::string& nameOrPath);

  private:
    enum class Kind { Load, Unload };
    struct Request {
        Kind kind = Kind::Load;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::string label;
        std::string file;
        Scene scene;
        std::int64_t dueFrame = 0;
        std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
        std::exception_ptr failure;
        Ref<SceneAsset> asset;
        bool committed = false;
    };

    void Prepare(Request& request);
    void PrepareLoad(Request& request);
    void PrepareUnload(Request& request);
    void Activate(Request& request);
    void ActivateLoad(Request& request);
    void ActivateUnload(Request& request);
    void FailRequest(Request& request, std::exception_ptr failure);
    static void TearDown(Scene scene);
    static void DiscardLeftovers(Scene scene);

    std::deque<Request> _requests;
};

} // namespace Engine
