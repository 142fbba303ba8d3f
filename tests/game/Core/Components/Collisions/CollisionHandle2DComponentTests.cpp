/*
 * Runs the 2D trigger relay against real circle overlaps and checks its raw and typed events. The
 * zone carries a trigger circle of radius 1 and the relay, while a watcher on an object of its own
 * records arrivals as +name and departures as -name. Taking the recorded lines empties them, so a
 * check sees what came since the last take.
 */
#include "Core/Components/Collisions/CollisionHandle2DComponent.h"
#include "Core/Components/Collisions/RelayTestSupport.h"
#include "engine/Physics/CircleCollider2D.h"

#include <gtest/gtest.h>

namespace RelayTests {
namespace {

using Core::Components::Collisions::CollisionHandle2DComponent;
using Watcher = RelayWatcher<Engine::Collider2D>;

Engine::CircleCollider2D* AddCircle(Engine::GameObject& object, float radius, bool trigger = false) {
    auto* circle = object.AddComponent<Engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
}

class CollisionHandle2DTest : public RelayTest {
  protected:
    Engine::GameObject* zone = Object("Zone", {}, false);
    Engine::CircleCollider2D* area = AddCircle(*zone, 1.0f, true);
    CollisionHandle2DComponent* relay = zone->AddComponent<CollisionHandle2DComponent>();
    Watcher* watcher = Engine::GameObject::Create("Watcher")->AddComponent<Watcher>();

    CollisionHandle2DTest() { watcher->Watch(*relay); }
};

TEST_F(CollisionHandle2DTest, AreasRelayEnterAndExitAndADeactivatedObjectLeavesAtTheCheck) {
    Engine::GameObject* bot = Object("Bot", {0.5f, 0, 0});
    AddCircle(*bot, 0.5f);
    StepPhysics<Engine::Physics2DWorld>();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Bot"}));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Bot"}));

    bot->SetActive(false);
    // The typed exit is awaited over frames, without another physics step: the relay's own
    // periodic check finds the inactive object.
    EXPECT_TRUE(driver.RunUntil([&] { return !watcher->typed.empty(); }, 4));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"}));
}

TEST_F(CollisionHandle2DTest, DisablingTheRelayForgetsEveryObjectInsideWithoutExits) {
    for (const char* name : {"Bot1", "Bot2"}) {
        AddCircle(*Object(name, {0.3f, 0, 0}), 0.5f);
    }
    StepPhysics<Engine::Physics2DWorld>();
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Bot1", "+Bot2"}));

    relay->SetEnabled(false);
    // Tracking is emptied within the SetEnabled call, before any step. Unlike the 3D relay, this
    // one raises no typed exits when disabled.
    EXPECT_EQ(relay->ActiveTriggers().Count(), 0u);
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Bot1", "+Bot2"})) << "no raw exit either";
    EXPECT_EQ(watcher->TakeTyped(), Lines{});
}

} // namespace
} // namespace RelayTests
