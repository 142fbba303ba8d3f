// The 2D world: trigger messages and queries in the X-Y plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/EngineTest.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/ITriggerReceiver2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics2DWorld.h"
#include "engine/Runtime/Runtime.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// Writes each trigger message as receiver, event and other object, for example "Zone:Enter(Box)".
// The journal is one static list shared by all instances, so entries from different objects keep
// their relative order, and the fixture clears it before each test.
class Log2D : public Engine::Behaviour, public Engine::ITriggerReceiver2D {
public:
    static Lines& Journal() {
        static Lines journal;
        return journal;
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Note("Enter", other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Note("Exit", other); }

private:
    void Note(const char* message, Engine::Collider2D& other) {
        Journal().push_back(gameObject().name() + ":" + message + "(" + other.gameObject().name() + ")");
    }
};

class Physics2DTest : public EngineTests::EngineTest {
protected:
    void SetUp() override { Log2D::Journal().clear(); }
    // Runs frames until the world has counted at least one more step. A frame and a physics step
    // need not coincide, so running a fixed number of frames could check the journal too early.
    void StepPhysics() {
        auto& world = Engine::Runtime::Instance().System<Engine::Physics2DWorld>();
        const auto target = world.stepCount() + 1;
        driver.RunUntil([&] { return world.stepCount() >= target; }, 10);
    }
    static Lines TakeJournal() {
        Lines lines;
        // Swapping with an empty list returns the entries and clears the shared journal in one go.
        std::swap(lines, Log2D::Journal());
        return lines;
    }
    // Puts a Log2D on the object as well as the collider, so both sides of an overlap report. The
    // returned collider lets the caller set it up before the next physics step.
    template <typename T>
    static T* Make(const std::string& name, Vector3 position, float degreesAboutZ = 0.0f) {
        auto* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetRotation(Engine::Quaternion::Euler(0, 0, degreesAboutZ));
        object->AddComponent<Log2D>();
        return object->AddComponent<T>();
    }
};

TEST_F(Physics2DTest, TriggerAreasBeginAndEndAndLeavingEndsNothing) {
    Make<Engine::CircleCollider2D>("Zone", {0, 0, 0})->SetIsTrigger(true);
    auto* box = Make<Engine::BoxCollider2D>("Box", {0.8f, 0, 5}); // depth does not matter
    Make<Engine::CircleCollider2D>("Far", {10, 0, 0});

    StepPhysics();
    // One overlap gives two entries, one for each side, even though only Zone is a trigger. Far is
    // out of reach and reports nothing.
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Box)", "Box:Enter(Zone)"}));
    box->transform().SetPosition({3, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Exit(Box)", "Box:Exit(Zone)"}));

    box->transform().SetPosition({0, 0, 0});
    StepPhysics();
    // Drops the Enter entries from moving back in, so that the final check sees only what
    // deactivation causes.
    TakeJournal();
    box->gameObject().SetActive(false);
    StepPhysics();
    // Switching an object off during an overlap sends no Exit to either side, so receivers can't
    // count on a matching Exit for each Enter.
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Physics2DTest, QueriesFindAreasInCreationOrderAndTurnedBoxesAsTurned) {
    auto* bar = Make<Engine::BoxCollider2D>("Bar", {0, 0, 0}, 45.0f);
    // Turned by 45 degrees, the bar reaches 3 units along the diagonal. The point (2, 2) lies on
    // its axis, 2.83 from the centre, and is inside. Its bounds reach about 2.19 on x and y, so
    // (2, -2) falls within them but is 2.83 away from the axis.
    bar->SetSize({6, 0.2f});
    Make<Engine::CircleCollider2D>("Ring", {0, 0, 0})->SetIsTrigger(true);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({2, 2})->gameObject().name(), "Bar");
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({2, -2}), nullptr) << "inside the bar's bounds, outside the bar";

    const auto found = Engine::Physics2D::OverlapCircleAll({0.1f, 0}, 0.2f);
    // ASSERT stops the test here on a wrong count, as the lines below index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject().name(), "Bar");
    EXPECT_EQ(found[1]->gameObject().name(), "Ring");
    // With triggers left out of queries, Ring disappears from the result and only Bar remains.
    Engine::Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Engine::Physics2D::OverlapCircleAll({0.1f, 0}, 0.2f).size(), 1u);
}

} // namespace
