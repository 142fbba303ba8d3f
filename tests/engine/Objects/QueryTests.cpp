/*
 * Checks the ways to look up objects and components: down a hierarchy, up through parents, across
 * the scene and by name. The queries accept base classes and plain interfaces as well as exact
 * types, and compare returned pointers, so order counts too. Activation, destruction and scene
 * membership are changed between queries to show that the answers follow.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "engine/Runtime/Runtime.h"

using namespace EngineTests;
using Engine::GameObject;

namespace {

// Not related to any engine type, so a query for it has to find components by what they implement.
// The virtual destructor makes it polymorphic, as a runtime cast needs.
struct IProbe {
    virtual ~IProbe() = default;
};
class Probe : public Engine::Behaviour, public IProbe {};
class SpecialProbe : public Probe {};

using ComponentQueryTest = EngineTest;

TEST_F(ComponentQueryTest, ChildrenQueriesArePreOrderAndSkipInactiveUnlessAsked) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", &root->transform());
    auto* a1 = GameObject::Create("A1", &a->transform());
    auto* b = GameObject::Create("B", &root->transform());
    // Components are added in the order B, A1, Root, so the expected Root, A1, B can only come
    // from walking the hierarchy.
    auto* pb = b->AddComponent<Probe>();
    auto* pa1 = a1->AddComponent<SpecialProbe>();
    auto* proot = root->AddComponent<Probe>();

    EXPECT_EQ(root->GetComponentsInChildren<IProbe>(), (std::vector<IProbe*>{proot, pa1, pb}));
    // Only A is switched off, but A1 below it counts as inactive too and drops out.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{proot, pb}));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 3u);
    // The search upwards begins with the object itself, which is why A1 finds its own component.
    EXPECT_EQ(a1->GetComponentInParent<Probe>(true), pa1);
    EXPECT_EQ(root->transform().Find("A/A1"), &a1->transform());
}

TEST_F(ComponentQueryTest, SceneWideFindFollowsCreationAndActivation) {
    auto* first = GameObject::Create("First")->AddComponent<Probe>();
    EXPECT_EQ(Engine::FindObjectOfType<Probe>(), first); // builds the index
    // Created after the first search, so a result kept from that search must not hide it.
    auto* second = GameObject::Create("Second")->AddComponent<SpecialProbe>();
    EXPECT_EQ(Engine::FindObjectsOfType<IProbe>(), (std::vector<IProbe*>{first, second}));

    first->gameObject().SetActive(false);
    EXPECT_EQ(Engine::FindObjectOfType<Probe>(), second);
    EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 2u);

    Engine::Object::Destroy(&second->gameObject());
    driver.Step();
    // Second is destroyed and First is still inactive, so nothing is left for the default search.
    EXPECT_EQ(Engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

TEST_F(ComponentQueryTest, PersistentRootsStayFindableAndKeepTheirScene) {
    auto* keeper = GameObject::Create("Keeper");
    auto& scenes = Engine::Runtime::Instance().Scenes();
    scenes.DontDestroyOnLoad(*keeper);
    EXPECT_EQ(keeper->scene(), scenes.PersistentScene());
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    auto* child = GameObject::Create("Child", &keeper->transform());
    // The child takes its parent's scene, although another scene is the active one.
    EXPECT_EQ(child->scene(), scenes.PersistentScene());
    EXPECT_EQ(scenes.ActiveScene(), driver.MainScene());
}

} // namespace
