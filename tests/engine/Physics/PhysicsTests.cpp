// Queries of the 3D world: overlaps, rays and sphere casts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Physics/NavMesh.h"
#include "engine/Physics/Physics.h"

using namespace PhysicsTests;
using Engine::Collider;
using Engine::GameObject;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::Vector3;
using Names = std::vector<std::string>;

namespace {

// Keeps the order of the input, so comparing the result with an expected list checks order and
// duplicates as well as membership. Each pointer is dereferenced and must not be null.
Names NamesOf(const std::vector<Collider*>& colliders) {
    Names names;
    for (const Collider* collider : colliders) {
        names.push_back(collider->gameObject().name());
    }
    return names;
}

Names NamesOf(const std::vector<Engine::RaycastHit>& hits) {
    Names names;
    for (const auto& hit : hits) {
        names.push_back(hit.collider->gameObject().name());
    }
    return names;
}

// The size is the full edge length: {10, 1, 1} reaches 5 to each side along X. No ContactLog is
// attached, since the query tests read no messages.
Engine::BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size,
                         Engine::Quaternion rotation = Engine::Quaternion::identity()) {
    auto* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

using PhysicsQueryTest = PhysicsTest;

TEST_F(PhysicsQueryTest, OverlapSphereGivesEachColliderOnceInCreationOrderTriggersIncluded) {
    // Created far side first, so that creation order is not the spatial order; the ground is
    // too big for the grid and the bar spans several cells.
    Sphere("Far", {9, 0, 9}, 1.0f);
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    Sphere("Trigger", {-9, 0, -9}, 1.0f, true);
    Box("Bar", {0, 0, 0}, {30, 1, 1});
    Sphere("Outside", {30, 0, 30}, 1.0f);

    // Far's centre is 12.73 from the origin, within 13 + 1. Outside is left out: its centre is
    // about 42.4 away, so its surface is still 41.4 from the origin.
    const Names expected{"Far", "Ground", "Trigger", "Bar"};
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 13.0f)), expected);
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 13.0f)), expected) << "same answer on a second run";
    StepPhysics();
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 13.0f)), expected);

    // Four colliders match but only two fit. The call returns the number written and keeps the
    // first two in creation order, not the nearest two, which would be Ground and Bar.
    std::array<Collider*, 2> buffer{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 13.0f, buffer), 2);
    EXPECT_EQ(NamesOf(std::vector<Collider*>(buffer.begin(), buffer.end())), (Names{"Far", "Ground"}));
}

// No physics step runs in this test, so each query has to pick up the latest position, scale and
// active state by itself.
TEST_F(PhysicsQueryTest, QueriesSeeCollidersWhereTheirTransformsAreNow) {
    auto* sphere = Sphere("Mover", {0, 0, 0}, 1.0f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u) << "seen at once after creation";

    sphere->transform().SetPosition({50, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
    EXPECT_EQ(Physics::OverlapSphere({50, 0, 0}, 0.5f).size(), 1u);

    // Scale 4 turns radius 1 into 4, so the surface reaches x = 54 and the probe at 53.5 lies
    // inside. Unscaled, the sphere would end at 51.
    sphere->transform().SetLocalScale({4, 4, 4});
    EXPECT_EQ(Physics::OverlapSphere({53.5f, 0, 0}, 0.1f).size(), 1u);

    sphere->gameObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({50, 0, 0}, 0.5f).empty());
    // The object is made active again first, so that the next empty result comes from the disabled
    // collider alone.
    sphere->gameObject().SetActive(true);
    sphere->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({50, 0, 0}, 0.5f).empty());
}

TEST_F(PhysicsQueryTest, LayerMasksAndTriggerSettingsFilterQueries) {
    // Both spheres share one place, so only the layer mask and the trigger setting can decide
    // which of them is found.
    Sphere("Solid", {0, 0, 0}, 1.0f)->gameObject().SetLayer(8);
    Sphere("Trigger", {0, 0, 0}, 1.0f, true)->gameObject().SetLayer(9);
    struct Case {
        std::int32_t mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        Names expected;
    };
    // A mask has one bit per layer: 1 << 8 | 1 << 3 admits layers 8 and 3, and so only Solid.
    // UseGlobal follows the global flag, while Collide and Ignore override it; their rows set the
    // flag to the opposite value to show that.
    const std::vector<Case> cases{
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, {"Solid", "Trigger"}},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, {"Solid"}},
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false, {"Solid", "Trigger"}},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, {"Solid"}},
        {1 << 9, QueryTriggerInteraction::UseGlobal, true, {"Trigger"}},
        {1 << 8 | 1 << 3, QueryTriggerInteraction::UseGlobal, true, {"Solid"}},
        {1 << 0, QueryTriggerInteraction::UseGlobal, true, {}},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 0.5f, c.mask, c.triggers)), c.expected)
            << "mask " << c.mask;
        // The ray starts outside both spheres and meets their surface at z = -1, after 4 of its 10
        // units.
        EXPECT_EQ(NamesOf(Physics::RaycastAll(Engine::Ray({0, 0, -5}, {0, 0, 1}), 10.0f, c.mask, c.triggers)),
                  c.expected);
    }
}

TEST_F(PhysicsQueryTest, OverlapBoxAndCollidersAreTestedAsOrientedBoxes) {
    Box("Beam", {0, 0, 0}, {10, 1, 1}, Engine::Quaternion::Euler(0, 45, 0)); // +X turns towards -Z
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The first point lies 3.96 along the beam, whose half length is 5. The second is just as far
    // from the centre but across the beam, where the half width is 0.5, although the beam's
    // axis-aligned bounds reach 3.89 in X and Z and enclose it.
    for (const Case& c : std::vector<Case>{{{2.8f, 0, -2.8f}, true}, {{2.8f, 0, 2.8f}, false}, {{0, 0.45f, 0}, true}}) {
        EXPECT_EQ(Physics::OverlapSphere(c.point, 0.1f).size(), c.inside ? 1u : 0u) << c.point.x << "," << c.point.z;
        EXPECT_EQ(Physics::OverlapBox(c.point, {0.1f, 0.1f, 0.1f}).size(), c.inside ? 1u : 0u);
    }
    // A query box turned the same way reaches the beam's end; unturned, it does not.
    const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 45, 0);
    // The second argument holds half extents, so this box covers x from 4.8 to 9.2, while the
    // turned beam leaves the X axis at about 0.71.
    EXPECT_EQ(Physics::OverlapBox({7.0f, 0, 0}, {2.2f, 0.1f, 0.1f}).size(), 0u);
    // Turned with the beam, the same box covers 4.8 to 9.2 along it and meets the last 0.2 before
    // its end at 5.
    EXPECT_EQ(Physics::OverlapBox(turn * Vector3{7.0f, 0, 0}, {2.2f, 0.1f, 0.1f}, turn).size(), 1u);
}

TEST_F(PhysicsQueryTest, BoundsEncloseTheTurnedAndScaledVolume) {
    auto* box = Box("Box", {1, 2, 3}, {2, 2, 2}, Engine::Quaternion::Euler(0, 45, 0));
    box->transform().SetLocalScale({1, 3, 1});
    // A square with half side 1 turned by 45 degrees reaches the square root of 2 in X and Z. In Y
    // the half size 1 is scaled by 3.
    const Engine::Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 1.41421f, 1e-4f);

    auto* capsule = GameObject::Create("Capsule")->AddComponent<Engine::CapsuleCollider>();
    capsule->SetDirection(0);
    // The height includes the round ends, so 4 gives an extent of 2 along X. The radius keeps its
    // default, which shows up as 0.5 in Y.
    capsule->SetHeight(4.0f);
    EXPECT_NEAR(capsule->bounds().extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().extents.y, 0.5f, 1e-5f);
}

TEST_F(PhysicsQueryTest, RaycastGivesTheNearestHitWithItsDistancePointAndNormal) {
    // Far is created before Near, so creation order and distance order differ: Raycast must pick
    // by distance, RaycastAll must list by creation.
    Sphere("Far", {0, 0, 10}, 1.0f);
    Sphere("Near", {0, 0, 5}, 1.0f);
    Box("Wall", {0, 0, 20}, {4, 4, 2});
    Sphere("Hidden", {0, 0, 30}, 1.0f)->gameObject().SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
    Sphere("Distant", {0, 0, 600}, 1.0f); // many cells away

    Engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Engine::Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    // Near has its centre at z = 5 and radius 1, so the ray meets it at z = 4, with the normal
    // pointing back at the origin.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());

    // The limit of 3.9 ends just short of Near's surface at 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
    EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Names{"Far", "Near", "Wall", "Distant"}))
        << "creation order, ignore-raycast layer left out by default";

    // A ray that starts inside a collider does not report that collider, so Far is the first hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit)) << "from inside Near";
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    // The wall spans z = 19 to 21. Coming from 25, the ray meets its back face after 4 units, and
    // the normal points along +Z.
    ASSERT_TRUE(Physics::Raycast({0, 0, 25}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 100}, {0, 0, 1}, hit));
    // Distant's surface is at z = 599, which is 499 from the start. The tolerance is wider here
    // because of the large coordinates.
    EXPECT_NEAR(hit.distance, 499.0f, 1e-2f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "zero direction";
}

TEST_F(PhysicsQueryTest, RaysAndSphereCastsMeetEachShapeAtItsSurface) {
    auto* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({0, 0, 10});
    capsule->AddComponent<Engine::CapsuleCollider>()->SetDirection(0); // lying along X, radius 0.5
    Box("Diamond", {20, 0, 10}, {2, 2, 2}, Engine::Quaternion::Euler(0, 45, 0));
    Box("Block", {40, 0, 10}, {2, 2, 2});

    struct Case {
        Vector3 origin;
        float castRadius;
        float expected; // -1: no hit
    };
    // The round end at x = 0.9 is 0.4 from the end centre, and sqrt(0.25 - 0.16) = 0.3, hence 10 -
    // 0.3. The sphere at x = 41.3 passes 0.3 beside the block's edge at 41, and sqrt(0.25 - 0.09)
    // = 0.4, hence 9 - 0.4. At 41.6 it passes 0.6 beside the edge, more than its radius of 0.5,
    // and misses.
    const std::vector<Case> cases{
        {{0.3f, 0, 0}, 0.0f, 9.5f},            // the capsule's body
        {{0.9f, 0, 0}, 0.0f, 10.0f - 0.3f},    // its round end (the end centre is at x = 0.5)
        {{1.1f, 0, 0}, 0.0f, -1.0f},           // past its end
        {{20, 0, 0}, 0.0f, 10.0f - 1.41421f},  // the diamond's corner
        {{40, 0, 0}, 0.5f, 8.5f},              // a sphere meeting the block's face
        {{41.3f, 0, 0}, 0.5f, 9.0f - 0.4f},    // and its edge: 0.3 to the side, 0.4 short
        {{41.6f, 0, 0}, 0.5f, -1.0f},
    };
    for (const Case& c : cases) {
        Engine::RaycastHit hit;
        const bool found = c.castRadius > 0.0f ? Physics::SphereCast(c.origin, c.castRadius, {0, 0, 1}, hit)
                                               : Physics::Raycast(c.origin, {0, 0, 1}, hit);
        // The -1 marker makes the right side false, so one comparison covers both hits and misses.
        ASSERT_EQ(found, c.expected >= 0.0f) << c.origin.x;
        if (found) {
            EXPECT_NEAR(hit.distance, c.expected, 1e-3f) << c.origin.x;
        }
    }
}

TEST_F(PhysicsQueryTest, NavMeshWithoutDataFindsNothing) {
    Engine::NavMeshHit hit;
    // Set to true beforehand, so that the last check proves SamplePosition clears the flag and
    // does not merely see an untouched default.
    hit.hit = true;
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({1, 0, 1}, hit, 2.0f, Engine::NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
}

} // namespace
