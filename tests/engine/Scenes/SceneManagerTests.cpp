/*
 * Drives scene loads and unloads through SceneManager one frame at a time and checks what each
 * frame leaves behind. A request only returns an operation or nothing; the change itself lands in
 * a later driver.Step(), so the tests assert on both sides of a step to pin down when it happens.
 * Launcher components in the loaded scenes carry an awoken flag, which shows how far a scene has
 * come when an event fires. Objects are found by name through static lookups over the loaded
 * scenes.
 */
#include "Assets/ContentTestClasses.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneManager.h"

#include <gtest/gtest.h>

using namespace ContentTests;
using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;

namespace {

using SceneManagerTest = ContentTest;

/// Calls an action from its Update once, so that a request is made in the middle of a frame.
class Caller : public Engine::Behaviour {
  public:
    // Lambdas stored here capture by reference, so the locals they name must outlive the frame
    // that runs them.
    std::function<void()> action;
    void Update() override {
        // The slot is empty before it is assigned and after its one run; calling an empty
        // std::function would throw.
        if (action) {
            // The slot is emptied before the call, so an action that assigns a new one is not
            // wiped afterwards. The explicit nullptr is needed because a moved-from std::function
            // may still hold something.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// The operation is taken by value so the coroutine keeps it alive while suspended; resumed refers
// to a local of the caller, which must outlive the coroutine.
Engine::Task<void> AwaitThenMark(std::shared_ptr<Engine::AsyncOperation> operation, bool& resumed) {
    co_await operation->ToTask();
    resumed = true;
}

// Keeps the order the scene reports, so a comparison checks order and count as well as presence.
std::vector<std::string> RootNames(Scene scene) {
    std::vector<std::string> names;
    for (GameObject* root : scene.GetRootGameObjects()) {
        names.push_back(root->name());
    }
    return names;
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedSceneButKeepsThePersistentObjects) {
    // The journal is reached through a static call and is not tied to this test, so it is emptied
    // before the check on its last entry.
    EngineTests::Recorder::Journal().clear();
    // A Ref can be tested after its object is destroyed, when it turns false; a raw pointer would
    // dangle.
    Engine::Ref<GameObject> old(GameObject::Create("Old"));
    old->AddComponent<EngineTests::Recorder>();
    Engine::Ref<GameObject> keeper(GameObject::Create("Keeper"));
    SceneManager::DontDestroyOnLoad(*keeper);
    const Scene main = driver.MainScene();

    SceneManager::LoadScene("Arena");
    EXPECT_EQ(SceneManager::GetActiveScene(), main); // not inside the call
    driver.Step();

    EXPECT_FALSE(old);
    EXPECT_EQ(EngineTests::Recorder::Journal().back(), "Old.OnDestroy");
    ASSERT_TRUE(keeper);
    // The persistent scene holds the keeper, yet the scene count below is 1, so that scene is not
    // counted.
    EXPECT_EQ(keeper->scene(), Engine::Runtime::Instance().Scenes().PersistentScene());
    EXPECT_FALSE(main.isLoaded());

    const Scene arena = SceneManager::GetActiveScene();
    EXPECT_TRUE(arena.isLoaded());
    EXPECT_EQ(arena.name(), "Arena");
    EXPECT_EQ(arena.path(), "Assets/Scenes/Arena.scene");
    EXPECT_EQ(SceneManager::GetSceneByName("Arena"), arena);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(RootNames(arena), (std::vector<std::string>{"Arena", "Spawn"}));
    auto* arenaLauncher = GameObject::Find("Arena")->GetComponent<Launcher>();
    // The reference between the two roots must lead to the component created by this very load.
    EXPECT_EQ(arenaLauncher->_partner.TryGet(), GameObject::Find("Spawn")->GetComponent<Launcher>());
    EXPECT_TRUE(arenaLauncher->awoken);
}

TEST_F(SceneManagerTest, AnAsyncLoadCompletesOnALaterFrameAndResumesItsAwaiter) {
    std::shared_ptr<Engine::AsyncOperation> operation;
    // Asking from Update puts the request inside a running frame; that frame must end with the
    // operation still pending and no Menu object.
    GameObject::Create("Caller")->AddComponent<Caller>()->action = [&] {
        operation = SceneManager::LoadSceneAsync("Assets/Scenes/Menu.scene");
    };
    driver.Step(); // the Update that asks
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    bool resumed = false;
    int completions = 0;
    operation->completed += [&](Engine::AsyncOperation&) { ++completions; };
    // The awaiter starts while the operation is pending, so it suspends and can only set the flag
    // once the next step completes the load.
    AwaitThenMark(operation, resumed).Forget();

    driver.Step();
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);

    auto held = SceneManager::LoadSceneAsync("Arena");
    // With activation withheld the load waits at 0.9 however many frames pass, three here, and
    // creates no visible object. One step after it is allowed, the load finishes and, being a
    // single load, removes Menu.
    held->SetAllowSceneActivation(false);
    driver.Step(3);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("Arena"), nullptr);
    held->SetAllowSceneActivation(true);
    driver.Step();
    EXPECT_TRUE(held->succeeded());
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneManagerTest, SceneEventsComeInOrderWithConstructionBeforeAnyAwake) {
    std::vector<std::string> journal;
    // Counts the launchers that have already awoken across all loaded scenes. For the additive
    // Menu load that gives 2 of 3: the two from Arena are awake, the new one is not.
    SceneManager::sceneConstructed() += [&](Scene scene) {
        int awake = 0;
        for (Launcher* launcher : Engine::FindObjectsOfType<Launcher>(true)) {
            awake += launcher->awoken ? 1 : 0;
        }
        journal.push_back("constructed " + scene.name() +
                          " objects=" + std::to_string(Engine::FindObjectsOfType<Launcher>(true).size()) +
                          " awake=" + std::to_string(awake) + " active=" + SceneManager::GetActiveScene().name());
    };
    SceneManager::activeSceneChanged() +=
        [&](Scene from, Scene to) { journal.push_back("active " + from.name() + "->" + to.name()); };
    SceneManager::sceneUnloaded() += [&](Scene scene) { journal.push_back("unloaded " + scene.name()); };
    // The flag read here belongs to the launcher on Arena even when Menu is the scene being
    // loaded, so Arena must stay loaded while this handler is in use.
    SceneManager::sceneLoaded() += [&](Scene scene, LoadSceneMode mode) {
        journal.push_back("loaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive") +
                          " awake=" + std::to_string(GameObject::Find("Arena")->GetComponent<Launcher>()->awoken));
    };

    SceneManager::LoadSceneAsync("Arena");
    driver.Step();
    // The old scene is unloaded first. The new scene already reads as active while it is
    // constructed, though activeSceneChanged only follows afterwards, and sceneLoaded comes last,
    // after Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Main", "constructed Arena objects=2 awake=0 active=Arena",
                                                 "active Main->Arena", "loaded Arena single awake=1"}));

    journal.clear();
    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    driver.Step();
    // An additive load neither unloads a scene nor changes the active one, so only two entries
    // appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"constructed Menu objects=3 awake=2 active=Arena",
                                                 "loaded Menu additive awake=1"}));
    EXPECT_EQ(GameObject::Find("Menu")->scene().name(), "Menu");
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    journal.clear();
    Engine::Ref<GameObject> menu(GameObject::Find("Menu"));
    auto unload = SceneManager::UnloadSceneAsync("Menu");
    driver.Step();
    EXPECT_TRUE(unload->succeeded());
    EXPECT_FALSE(menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Menu"}));
}

TEST_F(SceneManagerTest, AFailedLoadIsLoggedFaultsItsTaskAndLeavesTheLoadedScenesAlone) {
    Engine::Ref<GameObject> stay(GameObject::Create("Stay"));
    // The first name matches no scene and the second has content that can't be read; both must end
    // as a faulted operation, not as an exception from the call.
    for (const char* name : {"Nowhere", "Broken/Broken.scene.json"}) {
        auto operation = SceneManager::LoadSceneAsync(name);
        driver.Step(2);
        EXPECT_TRUE(operation->isDone()) << name;
        EXPECT_FALSE(operation->succeeded()) << name;
        EXPECT_TRUE(operation->ToTask().IsFaulted()) << name;
        EXPECT_TRUE(stay) << name;
        EXPECT_EQ(SceneManager::GetActiveScene(), driver.MainScene()) << name;
    }
    EXPECT_TRUE(LogHasError("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(LogHasError("Oops/Launcher: field '_count'"));

    auto last = SceneManager::UnloadSceneAsync(driver.MainScene());
    driver.Step();
    EXPECT_FALSE(last->succeeded()); // the last loaded scene stays
    EXPECT_TRUE(stay);
}

} // namespace
