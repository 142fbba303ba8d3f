/*
 * Copies prefabs and live objects with Instantiate and checks what the copy owns and what it
 * shares. References to objects inside the copied tree must lead into the new tree, while assets
 * and objects outside it stay the same. A common helper checks this on a turret's Launcher,
 * whichever way the copy was made. Other tests cover placement, the moment at which Awake runs,
 * and a copy that is refused.
 */
#include "ContentTestClasses.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace ContentTests;
using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::Transform;

namespace {

class InstantiateTest : public ContentTest {
  protected:
    // The database returns the same prefab on repeated calls within a test, so copies are made
    // from one shared source.
    const Engine::Prefab& Turret() { return *AssetDatabase::Load<Engine::Prefab>("Prefabs/Turret.prefab.json"); }
};

/// Every reference inside the copy points into the copy; the asset is the shared one.
void ExpectSelfContained(Launcher& launcher) {
    Transform& root = launcher.transform();
    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // line.
    ASSERT_TRUE(launcher._muzzle);
    EXPECT_EQ(launcher._muzzle.Get(), root.Find("Barrel/Muzzle"));
    ASSERT_EQ(launcher._rewards.size(), 1u);
    EXPECT_EQ(launcher._rewards[0]._id, "gold");
    // This reference sits in a struct within a list, so redirecting has to reach deeper than the
    // component's direct fields.
    EXPECT_EQ(launcher._rewards[0]._anchor.TryGet(), root.Find("Barrel"));
    ASSERT_EQ(launcher._targets.size(), 2u);
    // The first target is the root object itself, the second a child, so both a reference to its
    // own object and one down the tree are covered.
    EXPECT_EQ(launcher._targets[0].TryGet(), &launcher.gameObject());
    EXPECT_EQ(launcher._targets[1].TryGet(), &root.Find("Barrel")->gameObject());
    auto* sighting = root.Find("Barrel")->gameObject().GetComponent<Sighting>();
    ASSERT_NE(sighting, nullptr);
    // The opposite direction: the child refers back to the component on the root.
    EXPECT_EQ(sighting->_launcher.TryGet(), &launcher);
    EXPECT_EQ(launcher._balance.TryGet(), AssetDatabase::Load<Balance>("Settings/Balance.json"));
}

TEST_F(InstantiateTest, TwoCopiesOfAPrefabAreIndependentTreesSharingTheirAssets) {
    Launcher* first = Engine::Instantiate<Launcher>(Turret());
    Launcher* second = Engine::Instantiate<Launcher>(Turret());
    ASSERT_NE(first, second);
    ExpectSelfContained(*first);
    ExpectSelfContained(*second);
    // The helper has shown that each muzzle lies in its own tree; this compares the two copies
    // with each other.
    EXPECT_NE(first->_muzzle, second->_muzzle);
    EXPECT_EQ(first->_balance, second->_balance);

    EXPECT_EQ(first->gameObject().name(), "Turret(Clone)");
    EXPECT_EQ(first->gameObject().tag(), "Tower");
    EXPECT_EQ(first->gameObject().layer(), 3);
    // Set by the prefab, as the class default is 4.
    EXPECT_FLOAT_EQ(first->_speed, 7.5f);
    EXPECT_EQ(first->_count, 3); // absent from the file: the default
    // The inactive and disabled states are part of the prefab and must survive the copy as well.
    EXPECT_FALSE(first->_muzzle->gameObject().activeSelf());
    EXPECT_FALSE(first->transform().Find("Barrel")->gameObject().GetComponent<Sighting>()->enabled());
}

TEST_F(InstantiateTest, APrefabCopyKeepsItsLocalTransformUnderTheParentOrTakesTheGivenPlacement) {
    GameObject* holder = GameObject::Create("Holder");
    // The holder is moved, turned and scaled so that local and world values differ; under a plain
    // parent a mix-up of the two would go unnoticed.
    holder->transform().SetPosition({10.0f, 0.0f, 0.0f});
    holder->transform().SetRotation(Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    holder->transform().SetLocalScale({3.0f, 3.0f, 3.0f});

    GameObject* copy = Engine::Instantiate(Turret(), &holder->transform());
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    // Still the prefab's own numbers, now relative to the holder, so the copy does not stay at
    // world position (1, 2, 3).
    EXPECT_EQ(copy->transform().localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->transform().localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    // Rotations are compared by the angle between them, as rounding makes exact equality of
    // quaternions unreliable.
    EXPECT_LT(
        Engine::Quaternion::Angle(copy->transform().localRotation(), Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)),
        0.01f);

    const Engine::Vector3 where(5.0f, 6.0f, 7.0f);
    // Here position and rotation are meant in world space, although a parent is given; read as
    // local values they would be moved and turned by the holder.
    GameObject* placed = Engine::Instantiate(Turret(), where, Engine::Quaternion::identity(), &holder->transform());
    EXPECT_EQ(placed->transform().position(), where);
    EXPECT_LT(Engine::Quaternion::Angle(placed->transform().rotation(), Engine::Quaternion::identity()), 0.01f);
}

TEST_F(InstantiateTest, AwakeRunsInsideTheCallOnceTheWholeCopyExists) {
    Launcher* launcher = Engine::Instantiate<Launcher>(Turret());
    EXPECT_TRUE(launcher->awoken);
    EXPECT_TRUE(launcher->sawSightingInAwake); // the child's component is made after the root's

    // Under an outer scope (the dependency container's), Awake waits for the scope to close.
    Launcher* deferred = nullptr;
    {
        Engine::ConstructionScope outer;
        deferred = Engine::Instantiate<Launcher>(Turret());
        EXPECT_FALSE(deferred->awoken);
    }
    EXPECT_TRUE(deferred->awoken);
}

TEST_F(InstantiateTest, CloningALiveObjectRedirectsInnerReferencesAndSharesOuterOnes) {
    Launcher* original = Engine::Instantiate<Launcher>(Turret());
    Launcher* outsider = GameObject::Create("Outsider")->AddComponent<Launcher>();
    // Changes made after instantiating: the copy has to take the live state, so the speed must be
    // 9 and not the prefab's 7.5.
    original->_partner = outsider;
    original->_speed = 9.0f;
    // The original has already run its Awake by now, so its flag is true while the copy's must
    // stay false.
    original->gameObject().SetActive(false);

    Launcher* copy = Engine::Instantiate(*original);
    ASSERT_NE(copy, original);
    // Redirecting has to work for an inactive copy too, since it does not depend on Awake.
    ExpectSelfContained(*copy);
    EXPECT_NE(copy->_muzzle, original->_muzzle);
    EXPECT_EQ(copy->_partner.TryGet(), outsider);
    EXPECT_FLOAT_EQ(copy->_speed, 9.0f);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_FALSE(copy->awoken); // inactive copies sleep like their originals

    // A subtree copied alone keeps pointing at the original's root, outside it.
    GameObject* barrel = Engine::Instantiate(original->transform().Find("Barrel")->gameObject());
    EXPECT_EQ(barrel->GetComponent<Sighting>()->_launcher.TryGet(), original);
    EXPECT_EQ(barrel->transform().parent(), nullptr);
    // The copy has no parent, unlike its source, but still stands at the same world position.
    EXPECT_EQ(barrel->transform().position(), original->transform().Find("Barrel")->position());
}

TEST_F(InstantiateTest, CloningAnObjectWithAnUnregisteredComponentFailsBeforeMakingAnything) {
    GameObject* object = GameObject::Create("Odd");
    // Recorder is not among the classes the fixture registers, so there is no field list to copy
    // it by.
    object->AddComponent<EngineTests::Recorder>();
    // Counted after the object was made, so an equal count later means that no half-built copy was
    // left in the runtime.
    const auto before = Engine::Runtime::Instance().GameObjects().size();
    EXPECT_THROW(Engine::Instantiate(*object), Engine::InvalidOperationError);
    EXPECT_EQ(Engine::Runtime::Instance().GameObjects().size(), before);
}

} // namespace
