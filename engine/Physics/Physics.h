#pragma once
// Physics: the game's entry to the 3D world's queries and settings.
//
// Queries see every enabled collider on an active object (triggers included unless told
// otherwise), where its transform is now, and give each collider once, in the order the
// colliders were created. They may be called at any time in the frame. Pointers in results are
// valid for the current frame only.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/QueryTriggerInteraction.h"
#include "engine/Physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr std::int32_t AllLayers = ~0;
    static constexpr std::int32_t IgnoreRaycastLayer = 1 << 2;
    /// Every layer but "Ignore Raycast": the default of the casts.
    static constexpr std::int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;

    /// Colliders whose volume touches the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same into the caller's buffer: fills at most results.size() slots (the first ones in
    /// creation order) and returns how many; the other slots are left as they were.
    static std::int32_t OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                              std::int32_t layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching the box of the given half extents, turned by orientation.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             std::int32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::int32_t OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                           Quaternion orientation = Quaternion::identity(),
                                           std::int32_t layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The nearest collider the ray enters within maxDistance (ties go to the earlier one).
    /// A collider that contains the origin is not hit; a zero direction hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, once each, in creation order (not by distance).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              std::int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              std::int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// RaycastAll into the caller's buffer; returns how many slots were filled.
    static std::int32_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                                        float maxDistance = Mathf::Infinity,
                                        std::int32_t layerMask = DefaultRaycastLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A sphere swept along the direction: the first collider it touches. hit.distance is how
    /// far the sphere's centre travelled; colliders it touches at the start are not hit.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           std::int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Contacts between the two layers are skipped (or allowed again). Queries are not affected.
    static void IgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2);
    /// Whether queries left at UseGlobal see triggers (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Whether every query first reads the colliders' transforms (true by default).
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);
    /// Reads every collider's transform now.
    static void SyncTransforms();
};

} // namespace Engine
