/*
 * Checks when the steps of an entry point run relative to the scene's own components. BuildScope
 * makes a scope, a Probe under it and a Recorder beside it, and builds the scope before anything
 * wakes. After that, driver.Step() plays one frame at a time, and Take() empties the journal so
 * that the next check sees only newer steps.
 */
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "InjectionTestTypes.h"
#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

using namespace InjectionTests;
using Engine::ContainerBuilder;
using Engine::GameObject;

namespace {

class EntryA : public Entry {
public:
    EntryA() : Entry("A") {}
    // Journals "A.Start" before throwing, so the step shows in the journal even though it fails.
    void Start() override {
        Entry::Start();
        throw std::runtime_error("A failed to start");
    }
};
class EntryB : public Entry {
public:
    EntryB() : Entry("B") {}
};

class EntryPointTest : public EngineTests::EngineTest {
protected:
    void SetUp() override { Steps().clear(); }

    /// A scope built by its scene, with a scene behaviour "R" beside it.
    TestScope* BuildScope(std::function<void(ContainerBuilder&)> configure) {
        // Holds back Awake until this function returns, which leaves time to set configure after
        // AddComponent and to build the scope.
        Engine::ConstructionScope construction;
        auto* scope = GameObject::Create("Scope")->AddComponent<TestScope>();
        scope->configure = std::move(configure);
        GameObject::Create("Own", &scope->transform())->AddComponent<Probe>();
        GameObject::Create("R")->AddComponent<EngineTests::Recorder>();
        Engine::LifetimeScope::BuildScopesOf(driver.MainScene());
        return scope;
    }
};

TEST_F(EntryPointTest, InitializeAtBuildStartNextFramePostStartAfterThatFramesStartsDisposeAtDestroy) {
    TestScope* scope = BuildScope([](ContainerBuilder& b) { b.RegisterEntryPoint<Entry>(); });
    // Probe asks for an IAlpha and is handed the entry point itself, hence the "Entry" label in
    // Own's steps.
    EXPECT_EQ(Take(), (Journal{"Scope.Configure", "Own.Construct(Entry)", "Entry.Initialize", "Own.Awake(Entry)",
                               "R.Awake", "R.OnEnable"}))
        << "exposed as its interfaces, one instance serves the scene and the roles";

    driver.Step();
    EXPECT_EQ(Take(), (Journal{"Entry.Start", "R.Start", "Entry.PostStart", "R.Update", "R.LateUpdate"}));
    driver.Step();
    EXPECT_EQ(Take(), (Journal{"R.Update", "R.LateUpdate"}));

    // Destroying only takes effect at the end of the next frame, so Dispose follows R.LateUpdate.
    Engine::Object::Destroy(&scope->gameObject());
    driver.Step();
    EXPECT_EQ(Take(), (Journal{"R.Update", "R.LateUpdate", "Entry.Dispose"}));
}

TEST_F(EntryPointTest, EntryPointsKeepRegistrationOrderDisposeInReverseAndAFailingStepIsLogged) {
    TestScope* scope = BuildScope([](ContainerBuilder& b) {
        b.UseEntryPoints([](Engine::EntryPointsBuilder& entries) {
            entries.Add<EntryA>().AsSelf();
            entries.Add<EntryB>();
        });
        b.Register<Alpha>().As<IAlpha>(); // the later registration of IAlpha wins
    });
    EXPECT_EQ(Take(), (Journal{"Scope.Configure", "Alpha()", "Own.Construct(alpha)", "A.Initialize", "B.Initialize",
                               "Own.Awake(alpha)", "R.Awake", "R.OnEnable"}));
    driver.Step();
    // The exception from A.Start stops neither B.Start nor A's own PostStart.
    EXPECT_EQ(Take(),
              (Journal{"A.Start", "B.Start", "R.Start", "A.PostStart", "B.PostStart", "R.Update", "R.LateUpdate"}));
    EXPECT_TRUE(LogHasError("A failed to start"));
    Engine::Object::Destroy(&scope->gameObject());
    driver.Step();
    // B was registered after A, so it is disposed first.
    EXPECT_EQ(Take(), (Journal{"R.Update", "R.LateUpdate", "B.Dispose", "A.Dispose"}));
}

} // namespace
