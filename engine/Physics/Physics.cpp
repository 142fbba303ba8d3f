/*
 * The static entry points for physics queries and settings, each forwarding to the PhysicsWorld
 * system of the runtime. Overlap queries build a world-space shape first, and ray and sphere casts
 * pass an origin and direction. Results then leave in one of three ways: a vector the caller owns,
 * a span the caller supplies, or a single hit with a bool. Settings are kept by the world, so a
 * change affects every caller.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/Physics/ColliderShape.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {

// Fetched anew on each call, so no reference to the world is held between queries.
PhysicsWorld& World() { return Runtime::Instance().System<PhysicsWorld>(); }

ColliderShape QueryBox(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    // ColliderShape::Box needs unit axes, and rotating the basis vectors keeps their length only
    // with a unit quaternion.
    const Quaternion q = orientation.normalized();
    return ColliderShape::Box(center, {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()}, halfExtents);
}

// Copies as many results as fit and returns that number, not the number found. With 5 found and
// room for 3, the first 3 are written and 3 is returned; with 2 found, the third slot keeps its
// old content. An empty span gives 0.
template <typename T>
std::int32_t CopyInto(std::span<const T> found, std::span<T> results) {
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<std::int32_t>(count);
}

} // namespace

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    const auto found = World().Overlap(ColliderShape::Sphere(center, radius), layerMask, triggers);
    // Copied into a new vector, so the caller's list does not depend on storage used by the world.
    return {found.begin(), found.end()};
}

std::int32_t Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                            std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // T is named explicitly because template deduction would not consider conversions to a span.
    // No vector is built here, unlike in OverlapSphere.
    return CopyInto<Collider*>(World().Overlap(ColliderShape::Sphere(center, radius), layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           std::int32_t layerMask, QueryTriggerInteraction triggers) {
    const auto found = World().Overlap(QueryBox(center, halfExtents, orientation), layerMask, triggers);
    return {found.begin(), found.end()};
}

std::int32_t Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                         Quaternion orientation, std::int32_t layerMask,
                                         QueryTriggerInteraction triggers) {
    // The full query runs whatever the size of `results`; a short span only cuts the copy.
    return CopyInto<Collider*>(World().Overlap(QueryBox(center, halfExtents, orientation), layerMask, triggers),
                               results);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The ray's direction is passed on as the ray gives it; the overload taking a separate origin
    // and direction normalizes its vector first.
    return World().Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // Callers may pass a direction of any nonzero length: (0, 0, 5) reaches the world as (0, 0,
    // 1), so its length does not affect the cast.
    return World().Raycast(origin, direction.normalized(), maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    // The overload with a hit normalizes the direction, so it is passed on unchanged; the hit
    // details are dropped.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    const auto hits = World().RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
    return {hits.begin(), hits.end()};
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // Goes through Ray and the overload above, so both forms run the same world query.
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::int32_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // Truncation keeps the leading hits in the order the world returns them. A return value equal
    // to the span's size can therefore mean that more were found.
    return CopyInto<RaycastHit>(World().RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, triggers),
                                results);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::int32_t layerMask, QueryTriggerInteraction triggers) {
    // The world takes `hit` as its last argument, after the filters, unlike the public signature.
    return World().SphereCast(origin, radius, direction.normalized(), maxDistance, layerMask, triggers, hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, std::int32_t layerMask,
                         QueryTriggerInteraction triggers) {
    // As with Raycast, the form taking a Ray adds no normalization of its own.
    return World().SphereCast(ray.origin(), radius, ray.direction(), maxDistance, layerMask, triggers, hit);
}

void Physics::IgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2, bool ignore) {
    // The ignore table belongs to the world, so GetIgnoreLayerCollision reads back from the same
    // place.
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
bool Physics::autoSyncTransforms() { return World().autoSyncTransforms(); }
void Physics::SetAutoSyncTransforms(bool autoSync) { World().SetAutoSyncTransforms(autoSync); }
void Physics::SyncTransforms() { World().SyncTransforms(); }

} // namespace Engine
