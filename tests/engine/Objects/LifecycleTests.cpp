/*
 * Fixes the order in which components receive their callbacks, from creation through frames to
 * destruction. Recorder components append entries such as "A.Awake" to one shared journal,
 * driver.Step runs frames, and Take compares and empties the journal between the steps. The
 * expected lists are exact, so an extra, missing or reordered callback fails the test.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"

using namespace EngineTests;
using Engine::GameObject;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public EngineTest {
protected:
    // The journal is shared by all recorders and outlives a test, so leftovers from an earlier one
    // must be dropped first.
    void SetUp() override { Recorder::Journal().clear(); }
    // Exchanging with an empty journal means that each call returns only what was recorded since
    // the last one.
    Journal Take() { return std::exchange(Recorder::Journal(), {}); }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentStartWaitsForTheFrame) {
    GameObject::Create("A")->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    auto* spawner = GameObject::Create("A")->AddComponent<Recorder>();
    spawner->onUpdate = [spawner] {
        spawner->onUpdate = nullptr;
        GameObject::Create("B")->AddComponent<Recorder>();
    };
    driver.Step();
    // B wakes in the middle of A's Update, yet gets neither Start nor Update nor LateUpdate in
    // this frame.
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    driver.Step();
    // B.Start comes before A.Update: a waiting Start runs ahead of the frame's updates, not just
    // ahead of B's own.
    EXPECT_EQ(Take(), (Journal{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndDisabledBehaviourStartsWhenEnabled) {
    auto* object = GameObject::Create("A");
    // Deactivating comes before AddComponent; on an active object, Awake would already run inside
    // that call.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    driver.Step();
    EXPECT_TRUE(Take().empty());

    object->SetActive(true);
    // Awake needs only an active object, while OnEnable and Start also wait for the component
    // itself to be enabled.
    EXPECT_EQ(Take(), (Journal{"A.Awake"}));
    driver.Step();
    EXPECT_TRUE(Take().empty());

    recorder->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"A.OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject::Create("C", &parent->transform())->AddComponent<Recorder>();
    driver.Step();
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable"}));
    driver.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Coming back brings OnEnable only: Awake and Start are not repeated, and the child returns
    // with its parent.
    EXPECT_EQ(Take(), (Journal{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyRunsAtTheEndOfTheFrameChildrenBeforeParent) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject::Create("C1", &parent->transform())->AddComponent<Recorder>();
    GameObject::Create("C2", &parent->transform())->AddComponent<Recorder>();
    driver.Step();
    Take();

    // Created after the others and stepped once on its own, so that its startup entries don't mix
    // with the frame under test.
    auto* destroyer = GameObject::Create("X")->AddComponent<Recorder>();
    driver.Step();
    Take();
    destroyer->onUpdate = [parent] { Engine::Object::Destroy(parent); };
    driver.Step();
    // Destroy is requested during X.Update, yet P and its children still get their LateUpdate.
    // Teardown then finishes one object at a time, OnDisable directly followed by OnDestroy, with
    // P last.
    EXPECT_EQ(Take(), (Journal{"P.Update", "C1.Update", "C2.Update", "X.Update", "P.LateUpdate", "C1.LateUpdate",
                               "C2.LateUpdate", "X.LateUpdate", "C1.OnDisable", "C1.OnDestroy", "C2.OnDisable",
                               "C2.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    // A Ref is held instead of a raw pointer, because it can still be tested after the object is
    // gone.
    Engine::Ref<GameObject> object = GameObject::Create("A");
    Engine::Object::Destroy(object.Get(), 0.5f);
    // At 60 frames a second, 29 frames make about 0.483 s, short of the 0.5 s delay; the 30th
    // reaches it.
    driver.Step(29);
    EXPECT_TRUE(object);
    driver.Step(1);
    EXPECT_FALSE(object);
}

class Thrower : public Engine::Behaviour {
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("A")->AddComponent<Thrower>();
    GameObject::Create("B")->AddComponent<Recorder>();
    driver.Step(2);
    EXPECT_TRUE(LogHasError("runtime_error: boom in update"));
    // Two errors in two frames show that the throwing component keeps being updated after its
    // first failure.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 2u);
    const auto journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Update"), 2);
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsTheObject) {
    auto* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    Engine::Object::Destroy(recorder);
    driver.Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // Destroyed before its first frame, the component still gets Start and both updates, since
    // removal waits for the frame's end.
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

} // namespace
