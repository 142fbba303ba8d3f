/*
 * Checks injection for objects that come from content files rather than from test code. SetUp
 * registers the component classes by name and points the asset database at the test content; the
 * tests then load a scene or instantiate a prefab and read the order of steps from the journal.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "InjectionTestTypes.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/Prefab.h"
#include "engine/Injection/Container.h"
#include "engine/Scenes/SceneManager.h"

using namespace InjectionTests;
using Engine::ContainerBuilder;
using Engine::GameObject;

namespace {

// Sets configure in its constructor, since the scene loader creates the scope and a test gets no
// chance to do so before the build.
class SceneParentScope : public TestScope {
public:
    SceneParentScope() {
        configure = [](ContainerBuilder& b) { b.Register<Alpha>().As<IAlpha>(); };
    }
};
// Leaves configure unset and so registers nothing; the child's probe gets the parent's Alpha.
class SceneChildScope : public TestScope {};

/// Scenes and prefabs from the content folder beside this file.
class SceneInjectionTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        Steps().clear();
        Engine::ClassRegistry::Register<Probe>("InjectionProbe");
        Engine::ClassRegistry::Register<SceneParentScope>("SceneParentScope");
        Engine::ClassRegistry::Register<SceneChildScope>("SceneChildScope");
        Engine::AssetDatabase::SetRoot(((std::filesystem::path(VELMORINE_TESTS_DIR) / "engine/Injection") / "content").string());
    }
    // The root is global state, so it is put back for the tests that follow.
    void TearDown() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
};

TEST_F(SceneInjectionTest, LoadedSceneBuildsItsScopesParentFirstBeforeAnyComponentWakes) {
    Engine::SceneManager::LoadScene("Injected");
    driver.Step();
    // A single "Alpha()" serves both scopes. ChildProbe wakes before ParentProbe although it was
    // injected after it, so only the rule that injection comes before waking holds across the
    // scene.
    EXPECT_EQ(Take(), (Journal{"Parent.Configure", "Alpha()", "ParentProbe.Construct(alpha)", "Child.Configure",
                               "ChildProbe.Construct(alpha)", "ChildProbe.Awake(alpha)", "ParentProbe.Awake(alpha)"}));
    auto* child = GameObject::Find("Child")->GetComponent<Engine::LifetimeScope>();
    EXPECT_EQ(child->FindParent(), GameObject::Find("Parent")->GetComponent<Engine::LifetimeScope>());
}

TEST_F(SceneInjectionTest, InstantiateThroughAResolverInjectsPrefabAndLiveCopiesBeforeTheyWake) {
    ContainerBuilder builder;
    builder.Register<Alpha>().As<IAlpha>();
    auto container = builder.Build();
    // Creates Alpha early, so that Take() below discards its step.
    container->Resolve<IAlpha>();
    auto* holder = GameObject::Create("Holder");
    Take();

    const Engine::PrefabRef<Probe> prefab(Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Probed.prefab.json"));
    Probe* made = container->Instantiate(prefab, &holder->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &holder->transform());
    // Only the root's name gains "(Clone)"; the child stays "Inner".
    EXPECT_EQ(Take(), (Journal{"Probed(Clone).Construct(alpha)", "Inner.Construct(alpha)", "Probed(Clone).Awake(alpha)",
                               "Inner.Awake(alpha)"}));

    // Copies a live object that is already injected. The copy gets its own Construct before its
    // Awake, the source is not injected again, and the name gains a second suffix.
    Probe* copy = container->Instantiate(*made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, made);
    EXPECT_EQ(Take(), (Journal{"Probed(Clone)(Clone).Construct(alpha)", "Inner.Construct(alpha)",
                               "Probed(Clone)(Clone).Awake(alpha)", "Inner.Awake(alpha)"}));
}

} // namespace
