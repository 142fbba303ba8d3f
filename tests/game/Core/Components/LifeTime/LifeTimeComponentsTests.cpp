/*
 * Checks components that destroy, hide or preserve their objects, and a singleton that is looked
 * up on demand. The tests build objects, move the frame driver on by frames or seconds where time
 * matters, and then look at the objects' state. Two tests keep the object inactive while its
 * component is configured, because activation is what sets that component going.
 */
#include <gtest/gtest.h>

#include "Core/Components/LifeTime/DelayedObjectDisableComponent.h"
#include "Core/Components/LifeTime/DisableOnStartComponent.h"
#include "Core/Components/LifeTime/DontDestroyComponent.h"
#include "Core/Components/LifeTime/LifeTimeComponent.h"
#include "Core/Components/LifeTime/Singleton.h"
#include "Support/GameTest.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

using namespace Core::Components::LifeTime;

namespace {

class Locator final : public Singleton<Locator> {};

/// Numbers the physics steps and notes the first at which the watched object was marked.
class StepWatcher final : public Engine::Behaviour {
  public:
    Engine::Ref<Engine::GameObject> watched;
    int steps = 0;
    // Zero means not marked yet. Steps are counted from 1, so no real step can be mistaken for it.
    int destroyRequestedAtStep = 0;

    void FixedUpdate() override {
        ++steps;
        const Engine::GameObject* object = watched.TryGet();
        // The object may be gone in later steps, hence the null test. The test for zero keeps the
        // first step found from being overwritten.
        if (object && object->IsDestroyRequested() && destroyRequestedAtStep == 0) {
            destroyRequestedAtStep = steps;
        }
    }
};

using LifeTimeComponentsTest = GameTests::GameTest;

bool IsPersistent(const Engine::GameObject& object) {
    return object.scene() == Engine::Runtime::Instance().Scenes().PersistentScene();
}

TEST_F(LifeTimeComponentsTest, CountdownDestroysItsObjectAtTheStepThatUsesUpTheTime) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    auto* object = Engine::GameObject::Create("Shot");
    // With steps of 0.02, 0.03 is left after the first and 0.01 after the second, so the third
    // uses up the time.
    object->AddComponent<LifeTimeComponent>()->Run(0.05f);
    // Created after the countdown, so it sees each physics step's outcome.
    auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<StepWatcher>();
    watcher->watched = object;
    driver.Step(10);
    EXPECT_EQ(watcher->destroyRequestedAtStep, 3);
}

TEST_F(LifeTimeComponentsTest, CountdownNeverStartedLivesOn) {
    auto* object = Engine::GameObject::Create("Shot");
    object->AddComponent<LifeTimeComponent>();
    Engine::Ref<Engine::GameObject> ref = object;
    driver.RunForSeconds(5.0);
    // The reference turns false once its object is destroyed, so this shows that adding the
    // component without calling Run starts nothing.
    EXPECT_TRUE(ref);
}

TEST_F(LifeTimeComponentsTest, DelayedDisableHidesAfterTheDelayUnlessDeactivatedFirst) {
    auto* object = Engine::GameObject::Create("Flash");
    object->SetActive(false);
    object->AddComponent<DelayedObjectDisableComponent>()->SetDelay(0.5f);
    object->SetActive(true);
    // 0.3 seconds is short of the 0.5 delay; the next 0.3 makes 0.6 and passes it.
    driver.RunForSeconds(0.3);
    EXPECT_TRUE(object->activeSelf());
    driver.RunForSeconds(0.3);
    EXPECT_FALSE(object->activeSelf());

    object->SetActive(true);
    driver.RunForSeconds(0.3);
    object->SetActive(false);
    object->SetActive(true); // a new wait starts from here
    // The first wait would have run out by now, at 0.6 seconds in total, while the new one has
    // used only 0.3.
    driver.RunForSeconds(0.3);
    EXPECT_TRUE(object->activeSelf()) << "the first wait ended with the deactivation";
    driver.RunForSeconds(0.3);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(LifeTimeComponentsTest, DisableOnStartHidesNamedObjectsAtCreationAndAtStartAndSurvivesLoads) {
    auto* early = Engine::GameObject::Create("Early");
    auto* late = Engine::GameObject::Create("Late");
    auto* holder = Engine::GameObject::Create("Holder");
    holder->SetActive(false);
    // Names in the first list are hidden as soon as the holder becomes active, those in the second
    // only once a frame has run. A name that matches no object, such as Nothing, is passed over.
    holder->AddComponent<DisableOnStartComponent>()->SetObjectsToDisable({"Early", "Nothing"}, {"Late"});
    holder->SetActive(true);
    EXPECT_FALSE(early->activeSelf());
    EXPECT_TRUE(late->activeSelf());
    EXPECT_TRUE(IsPersistent(*holder));
    driver.Step();
    EXPECT_FALSE(late->activeSelf());
}

TEST_F(LifeTimeComponentsTest, DontDestroyMovesItsObjectToThePersistentScene) {
    auto* object = Engine::GameObject::Create("Keep");
    object->AddComponent<DontDestroyComponent>();
    EXPECT_TRUE(IsPersistent(*object));
}

TEST_F(LifeTimeComponentsTest, SingletonIsFoundLazilyAndForgottenWhenDestroyed) {
    EXPECT_EQ(Locator::Instance(), nullptr);
    EXPECT_FALSE(Locator::HasInstance());

    auto* locator = Engine::GameObject::Create("Locator")->AddComponent<Locator>();
    EXPECT_FALSE(Locator::HasInstance()) << "not recorded at creation";
    EXPECT_TRUE(IsPersistent(locator->gameObject()));
    // This lookup is what records the instance. HasInstance only reports what is recorded and does
    // not search.
    EXPECT_EQ(Locator::Instance(), locator);
    EXPECT_TRUE(Locator::HasInstance());
    Engine::GameObject::Create("Second")->AddComponent<Locator>();
    EXPECT_EQ(Locator::Instance(), locator) << "the recorded one stays";

    Engine::Object::Destroy(&locator->gameObject());
    driver.Step();
    EXPECT_FALSE(Locator::HasInstance());
    // With the recorded instance gone, Instance searches again and finds the second object, which
    // had been left alive.
    ASSERT_NE(Locator::Instance(), nullptr);
    EXPECT_EQ(Locator::Instance()->gameObject().name(), "Second");
}

} // namespace
