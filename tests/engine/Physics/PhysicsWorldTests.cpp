// Contacts and their messages, as the physics world finds and dispatches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/ShapeQueries.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Time/Time.h"

using namespace PhysicsTests;
using Engine::GameObject;
using Engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// Fails in its begin message, so that a test can see whether the receivers after it on the same
// object are still served.
class Thrower : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider&) override { throw std::runtime_error("receiver failed"); }
};

/// Disables its own object's collider when it gets a begin message.
class Leaver : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider&) override { gameObject().SetActive(false); }
};

using PhysicsContactTest = PhysicsTest;

// Follows one contact through its whole life. Each step gives one message to each side, and the
// collider created first is told first. The centres are 1 apart at the start, less than 2 + 0.5,
// so the pair touches from the beginning, yet Enter waits for the first step.
TEST_F(PhysicsContactTest, ObjectCreatedInsideATriggerBeginsAtTheNextStepThenStaysThenEnds) {
    Sphere("Zone", {0, 0, 0}, 2.0f, true);
    auto* body = Sphere("Body", {1, 0, 0}, 0.5f);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing before a step";

    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)"}));
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Stay(Body)", "Body:Stay(Zone)"}));

    // Moving apart while both colliders stay in the world is what brings an Exit, sent to both
    // sides at the next step. After that the pair is forgotten.
    body->transform().SetPosition({10, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Exit(Body)", "Body:Exit(Zone)"}));
    StepPhysics();
    EXPECT_TRUE(TakeJournal().empty());
}

// One way to take a collider out of the world and, where there is one, the way to bring it back.
// Both functions get the Body's collider.
struct Departure {
    const char* name;
    std::function<void(Engine::SphereCollider&)> leave;
    std::function<void(Engine::SphereCollider&)> comeBack; // empty: no way back
};

// Taking a collider out of the world drops its contacts silently: neither side gets an Exit,
// unlike when it moves away. A return counts as a new contact, with Enter on both sides.
TEST_F(PhysicsContactTest, ColliderLeavingTheWorldEndsNothingAndComingBackBeginsAgain) {
    const std::vector<Departure> departures{
        {"deactivate", [](auto& c) { c.gameObject().SetActive(false); }, [](auto& c) { c.gameObject().SetActive(true); }},
        {"disable", [](auto& c) { c.SetEnabled(false); }, [](auto& c) { c.SetEnabled(true); }},
        {"destroy object", [](auto& c) { Engine::Object::Destroy(&c.gameObject()); }, {}},
        {"destroy collider", [](auto& c) { Engine::Object::Destroy(&c); }, {}},
    };
    for (const Departure& departure : departures) {
        SCOPED_TRACE(departure.name);
        auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
        auto* body = Sphere("Body", {1, 0, 0}, 0.5f);
        // The objects are held through Refs because the destroy cases release Body or its collider
        // before the clean-up at the end of the loop, where the raw pointers could no longer be
        // used.
        const Engine::Ref<GameObject> zoneObject(&zone->gameObject());
        const Engine::Ref<GameObject> bodyObject(&body->gameObject());
        StepPhysics();
        ASSERT_EQ(TakeJournal().size(), 2u);

        departure.leave(*body);
        // Three steps, so that an Exit or a repeated Enter that came late would show up as well.
        StepPhysics(3);
        for (const std::string& line : TakeJournal()) {
            EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
            EXPECT_EQ(line.find("Enter"), std::string::npos) << line;
        }
        // An empty std::function tests as false, so the destroy cases skip the return.
        if (departure.comeBack) {
            departure.comeBack(*body);
            StepPhysics();
            EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)"}));
            // Leaving and returning between two steps must not look like an unbroken contact: the
            // next step has to send Enter, not Stay.
            departure.leave(*body); // and back before any step: still a new contact
            departure.comeBack(*body);
            StepPhysics();
            EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)"}));
        }
        Engine::Object::Destroy(zoneObject.TryGet());
        Engine::Object::Destroy(bodyObject.TryGet());
        // Runs a frame so that the destroyed objects are gone before the next case builds a Zone
        // and a Body at the same places. The lines written meanwhile are thrown away.
        driver.Step();
        TakeJournal();
    }
}

TEST_F(PhysicsContactTest, BoxTriggerResizedAtRunTimeChangesItsContacts) {
    auto* object = GameObject::Create("Box");
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    object->AddComponent<ContactLog>();
    // The ball spans x = 4.5 to 5.5, out of reach of the box at its default size.
    Sphere("Ball", {5, 0, 0}, 0.5f);

    StepPhysics();
    EXPECT_TRUE(TakeJournal().empty());
    // Only the collider's centre moves, not the transform, and the next step must still notice it.
    box->SetCenter({5, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Box:Enter(Ball)", "Ball:Enter(Box)"}));
    // Centre and size change between the same two steps. Only the volume at the time of the step
    // counts, so the contact goes on as Stay, even though the box was away from the ball between
    // the two calls.
    box->SetCenter({0, 0, 0});
    box->SetSize({12, 1, 1}); // reaches x = 6
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Box:Stay(Ball)", "Ball:Stay(Box)"}));
    box->SetSize({8, 1, 1}); // reaches x = 4, the ball starts at 4.5
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Box:Exit(Ball)", "Ball:Exit(Box)"}));
}

TEST_F(PhysicsContactTest, RotatedBoxTriggerTouchesAlongItsTurnedAxisOnly) {
    auto* object = GameObject::Create("Beam");
    object->transform().SetRotation(Engine::Quaternion::Euler(0, 45, 0)); // +X turns towards -Z
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize({10, 1, 1});
    box->SetIsTrigger(true);
    object->AddComponent<ContactLog>();
    // This point lies 3.96 along the turned axis, inside the half length of 5. Across is the same
    // distance sideways, where the half width is 0.5.
    Sphere("Along", {2.8f, 0, -2.8f}, 0.1f);
    Sphere("Across", {2.8f, 0, 2.8f}, 0.1f); // inside the box's world AABB, outside the box

    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Beam:Enter(Along)", "Along:Enter(Beam)"}));
}

// Zone carries three receivers in this order: the ContactLog from Sphere(), the Thrower and a
// disabled ContactLog. Its parent and its child carry one log each, to show that messages go
// neither up nor down the hierarchy.
TEST_F(PhysicsContactTest, MessagesReachEveryReceiverOnTheColliderObjectOnlyAndFailuresAreContained) {
    auto* parent = GameObject::Create("Parent");
    parent->AddComponent<ContactLog>();
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true, &parent->transform());
    zone->gameObject().AddComponent<Thrower>();
    zone->gameObject().AddComponent<ContactLog>()->SetEnabled(false); // disabled receivers count
    // Child has a receiver but no collider, so a line from it could only come from a message
    // passed down from Zone.
    GameObject::Create("Child", &zone->transform())->AddComponent<ContactLog>();
    auto* body = GameObject::Create("Body");
    body->AddComponent<Engine::SphereCollider>();

    StepPhysics();
    // The first line comes from the log before the Thrower and the second from the disabled log
    // behind it, so the exception did not stop the delivery. Body has no log and writes nothing.
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Zone:Enter(Body)"}));
    EXPECT_TRUE(LogHasError("receiver failed"));
}

// Records begin and end only: it does not ask for stay messages.
class EdgeLog : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter", other); }
    // Logged although it is not wanted: if a stay were sent without being asked for, an EdgeStay
    // line would break the expected lists.
    void OnTriggerStay(Engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* message, Engine::Collider& other) {
        // Writes to the same journal as ContactLog, with its own prefix, so a test can see the
        // order of both kinds of receiver on one object.
        ContactLog::Journal().push_back(gameObject().name() + ":Edge" + message + "(" + other.gameObject().name() + ")");
    }
};

TEST_F(PhysicsContactTest, StayMessagesGoOnlyToReceiversThatAskForThem) {
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
    zone->gameObject().AddComponent<EdgeLog>();
    auto* body = GameObject::Create("Body");
    body->AddComponent<Engine::SphereCollider>();

    // The first step sends Enter to both receivers of Zone. The second sends Stay, which only the
    // ContactLog asks for. Body has no receiver, so the other side of the pair is silent.
    StepPhysics(2);
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Zone:EdgeEnter(Body)", "Zone:Stay(Body)"}));
    body->transform().SetPosition({10, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Exit(Body)", "Zone:EdgeExit(Body)"}));
}

// Receivers are looked up once per object and kept: a receiver attached or destroyed between two
// steps must be seen at the next one, and a release elsewhere must not disturb the kept ones.
TEST_F(PhysicsContactTest, ReceiversAttachedOrDestroyedBetweenStepsAreSeenAtTheNextStep) {
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
    auto* body = GameObject::Create("Body");
    body->AddComponent<Engine::SphereCollider>();
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)"}));

    // Attached while the contact already exists, so it gets no Enter afterwards; its first message
    // is the Exit further down.
    auto* edge = zone->gameObject().AddComponent<EdgeLog>();
    // An unrelated release between the same two steps, to check that Zone's kept receivers survive
    // it.
    Engine::Object::Destroy(GameObject::Create("Elsewhere"));
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Stay(Body)"})) << "the new receiver asks for no stay";

    Engine::Object::Destroy(zone->gameObject().GetComponent<ContactLog>());
    driver.Step(1); // the release comes at the end of the frame
    // Throws away whatever that frame wrote, so the next check does not depend on whether a step
    // ran in it.
    TakeJournal();
    body->transform().SetPosition({10, 0, 0});
    StepPhysics();
    // The destroyed ContactLog is silent and the EdgeLog attached later is served, so the kept
    // receiver list followed both changes.
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:EdgeExit(Body)"}));
    EXPECT_TRUE(edge->enabled());
}

TEST_F(PhysicsContactTest, ReceiverThatDeactivatesItsObjectStopsTheRestOfItsMessages) {
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
    auto* body = GameObject::Create("Body");
    body->AddComponent<Engine::SphereCollider>();
    // Leaver is added before the ContactLog and so gets the message first. Deactivating the object
    // then silences the log behind it. Zone was created earlier and already had its Enter by that
    // time.
    body->AddComponent<Leaver>();
    body->AddComponent<ContactLog>();

    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)"}));
    StepPhysics();
    EXPECT_TRUE(TakeJournal().empty()) << "the zone gets no exit for a deactivated body";
    EXPECT_TRUE(zone->gameObject().activeSelf());
}

// All three colliders overlap one another: Ball's centre is 1.5 from Wall with radii adding up to
// 2, and BallPart's is about 1.24 away with radii adding up to 1.5.
TEST_F(PhysicsContactTest, SolidCollidersReportCollisionsOnlyWithABodyAndNeverWithinOneBody) {
    Sphere("Wall", {0, 0, 0}, 1.0f);
    auto* ball = Sphere("Ball", {1.5f, 0, 0}, 1.0f);
    Sphere("BallPart", {1.2f, 0.3f, 0}, 0.5f, false, &ball->transform());
    StepPhysics();
    EXPECT_TRUE(TakeJournal().empty()) << "two solid colliders without a body";

    // A body on Ball also covers the collider of its child. Both now report against Wall, which
    // needs no body of its own, while Ball and BallPart belong to one body and never report each
    // other.
    ball->gameObject().AddComponent<Engine::Rigidbody>();
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Wall:CollisionEnter(Ball)", "Ball:CollisionEnter(Wall)",
                                    "Wall:CollisionEnter(BallPart)", "BallPart:CollisionEnter(Wall)"}));
}

TEST_F(PhysicsContactTest, IgnoredLayerPairsMakeNoContactsUntilAllowedAgain) {
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
    auto* body = Sphere("Body", {1, 0, 0}, 0.5f);
    Sphere("Other", {-1, 0, 0}, 0.5f)->gameObject().SetLayer(10);
    zone->gameObject().SetLayer(8);
    body->gameObject().SetLayer(9);
    // Set as (9, 8) and read back as (8, 9): the order of the two layers does not matter.
    Engine::Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(8, 9));

    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Other)", "Other:Enter(Zone)"}));
    // The probe at x = 1 finds Zone and Body. Other ends at x = -0.5, out of its reach.
    EXPECT_EQ(Engine::Physics::OverlapSphere({1, 0, 0}, 0.1f).size(), 2u) << "the matrix does not filter queries";

    Engine::Physics::IgnoreLayerCollision(8, 9, false);
    StepPhysics();
    // The newly allowed pair enters while the older one carries on with Stay. The pairs come in
    // the creation order of their colliders, so Body stands before Other although its contact is
    // younger.
    EXPECT_EQ(TakeJournal(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)", "Zone:Stay(Other)", "Other:Stay(Zone)"}));
}

TEST_F(PhysicsContactTest, CollidersOfOneObjectNeverTouchEachOther) {
    auto* zone = Sphere("Zone", {0, 0, 0}, 2.0f, true);
    // A second, solid collider on the same centre. It overlaps the trigger fully, and only the
    // shared object keeps the two from making a contact.
    zone->gameObject().AddComponent<Engine::SphereCollider>();
    StepPhysics();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(PhysicsContactTest, NoStepsAndNoMessagesWhilePaused) {
    Sphere("Zone", {0, 0, 0}, 2.0f, true);
    Sphere("Body", {1, 0, 0}, 0.5f);
    // With a time scale of zero, frames still run but no physics step does, so even an overlap
    // that is already there stays unreported.
    Engine::Time::SetTimeScale(0.0f);
    const auto steps = World().stepCount();
    driver.Step(30);
    EXPECT_EQ(World().stepCount(), steps);
    EXPECT_TRUE(TakeJournal().empty());
    // Must come before StepPhysics(), which waits for the step count to rise and would wait in
    // vain while paused.
    Engine::Time::SetTimeScale(1.0f);
    StepPhysics();
    EXPECT_EQ(TakeJournal().size(), 2u);
}

} // namespace

namespace {

// The grid must find exactly what testing every collider would: a scene of mixed shapes and
// sizes (some far too big for the grid, some on cell boundaries), queried and stepped, then
// moved, resized and stepped again.
class PhysicsBroadPhaseTest : public PhysicsTest {
protected:
    // Kept in creation order, which is also the order that the queries return, so the expected
    // lists can be built by a plain loop. The pointers stay valid because these tests destroy
    // nothing.
    std::vector<Engine::Collider*> colliders;

    static float Draw(float low, float high) { return Engine::Random::Range(low, high); }
    // Draws a point within the spread in X and Z and within 4 in Y. About a quarter are rounded to
    // multiples of 10 with Y set to 0: x = -34.2 becomes -30. Random values would hardly ever land
    // on a boundary otherwise.
    static Vector3 Point(float spread) {
        Vector3 p{Draw(-spread, spread), Draw(-4.0f, 4.0f), Draw(-spread, spread)};
        if (Engine::Random::value() < 0.25f) { // exactly on cell boundaries
            p = {std::round(p.x / 10.0f) * 10.0f, 0.0f, std::round(p.z / 10.0f) * 10.0f};
        }
        return p;
    }

    void Build(int count) {
        for (int i = 0; i < count; ++i) {
            auto* object = GameObject::Create("C" + std::to_string(i));
            object->transform().SetPosition(Point(80.0f));
            object->transform().SetRotation(Engine::Random::rotation());
            // About one collider in twenty is drawn from 60 to 200, the others from 0.2 to 9, so
            // that both the oversized and the ordinary path are used.
            const float size = Engine::Random::value() < 0.05f ? Draw(60.0f, 200.0f) : Draw(0.2f, 9.0f);
            Engine::Collider* collider = nullptr;
            switch (i % 3) {
            case 0: {
                auto* sphere = object->AddComponent<Engine::SphereCollider>();
                sphere->SetRadius(size * 0.5f);
                collider = sphere;
                break;
            }
            case 1: {
                auto* box = object->AddComponent<Engine::BoxCollider>();
                box->SetSize({size, Draw(0.2f, 3.0f), Draw(0.2f, 6.0f)});
                collider = box;
                break;
            }
            default: {
                auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
                capsule->SetRadius(Draw(0.1f, 2.0f));
                // The drawn height can be smaller than twice the radius, so very short capsules
                // are part of the scene too.
                capsule->SetHeight(size);
                // Capsules have i = 2, 5, 8 and so on, so odd and even take turns and they lie
                // along X or along Z.
                capsule->SetDirection(i % 2 == 0 ? 0 : 2);
                collider = capsule;
                break;
            }
            }
            // Every fourth collider is a trigger. As 4 and 3 share no factor, all shapes get their
            // turn: 0 is a sphere, 4 a box, 8 a capsule.
            collider->SetIsTrigger(i % 4 == 0);
            colliders.push_back(collider);
        }
    }

    void MoveAll() {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Engine::Transform& t = colliders[i]->transform();
            // Every tenth collider jumps to a new place anywhere within 300. The others drift by
            // at most 6 on each axis, so some change cells and some do not.
            t.SetPosition(i % 10 == 0 ? Point(300.0f) : t.position() + Vector3{Draw(-6, 6), 0, Draw(-6, 6)});
            // Grows the boxes whose index is a multiple of 7, such as 7 and 28, so that size
            // changes are tested together with moves.
            if (auto* box = dynamic_cast<Engine::BoxCollider*>(colliders[i]); box && i % 7 == 0) {
                box->SetSize(box->size() * 1.5f);
            }
        }
    }

    // Counts each unordered pair once, since j starts after i. Pairs of two solid colliders are
    // left out because no object here has a Rigidbody, and without one they make no contact. It
    // uses the exact overlap test on world shapes, so a difference from the world's count points
    // at the choice of pairs.
    std::size_t BruteForceContacts() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                if ((colliders[i]->isTrigger() || colliders[j]->isTrigger()) &&
                    Engine::ShapeQueries::Overlap(colliders[i]->worldShape(), colliders[j]->worldShape())) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Compares each query with a loop over all colliders that uses the exact shape tests. The
    // results must agree in order as well as in content. It reads the current shapes, so it may be
    // called before any step.
    void ExpectQueriesMatchBruteForce() {
        for (int q = 0; q < 60; ++q) {
            const Engine::ColliderShape probe = Engine::ColliderShape::Sphere(Point(100.0f), Draw(0.5f, 25.0f));
            std::vector<Engine::Collider*> expected;
            for (Engine::Collider* collider : colliders) {
                if (Engine::ShapeQueries::Overlap(probe, collider->worldShape())) {
                    expected.push_back(collider);
                }
            }
            EXPECT_EQ(Engine::Physics::OverlapSphere(probe.center, probe.radius), expected) << "query " << q;

            const Vector3 from = Point(150.0f);
            const Engine::Ray ray(from, Point(150.0f) - from);
            // Origin and direction are read back from the ray, so that the loop below works with
            // exactly the values that the query uses.
            const Vector3 origin = ray.origin();
            const Vector3 direction = ray.direction();
            std::vector<Engine::Collider*> crossed;
            float nearest = Engine::Mathf::Infinity;
            for (Engine::Collider* collider : colliders) {
                float distance = 0.0f;
                Vector3 normal;
                // The limit of 400 must match the one passed to RaycastAll and Raycast below, or
                // the two sides would differ for far colliders.
                if (Engine::ShapeQueries::Raycast(collider->worldShape(), origin, direction, 400.0f, distance, normal)) {
                    crossed.push_back(collider);
                    nearest = std::min(nearest, distance);
                }
            }
            std::vector<Engine::Collider*> hits;
            // The mask is passed explicitly because the default leaves out the ignore-raycast
            // layer.
            for (const auto& hit : Engine::Physics::RaycastAll(ray, 400.0f, Engine::Physics::AllLayers)) {
                hits.push_back(hit.collider);
            }
            EXPECT_EQ(hits, crossed) << "ray " << q;
            Engine::RaycastHit first;
            // An assertion, because the distance in `first` means nothing if the two sides
            // disagree about whether there is a hit.
            ASSERT_EQ(Engine::Physics::Raycast(ray, first, 400.0f, Engine::Physics::AllLayers),
                      !crossed.empty());
            if (!crossed.empty()) {
                // Compares distances and not colliders, since two colliders may be met at the same
                // distance.
                EXPECT_FLOAT_EQ(first.distance, nearest) << "ray " << q;
            }
        }
    }
};

TEST_F(PhysicsBroadPhaseTest, GridFindsExactlyWhatTestingEveryColliderFinds) {
    Build(300);
    // Queried before the first step, so colliders must be found although no step has placed them
    // yet.
    ExpectQueriesMatchBruteForce();
    StepPhysics();
    EXPECT_EQ(World().contactCount(), BruteForceContacts());

    // The second round shows that places and sizes from the first do not linger: an old entry
    // would give extra results or hide new ones.
    MoveAll();
    ExpectQueriesMatchBruteForce();
    StepPhysics();
    EXPECT_EQ(World().contactCount(), BruteForceContacts());
}

} // namespace
