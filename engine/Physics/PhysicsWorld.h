#pragma once
// The 3D physics world: the registered colliders, the broad phase, contacts and queries.
//
// Design
//  - Every enabled collider on an active object has a proxy slot here: its transform pose, its
//    world volume, that volume's AABB and its place in the broad phase (a hashed uniform grid,
//    see BroadPhaseGrid; very large colliders sit in a separate short list tested against
//    everything).
//  - Colliders move by having their transforms written. The world reads every proxy's pose at
//    each physics step and, unless automatic syncing is turned off, before each query; a proxy
//    whose pose and shape are unchanged costs a comparison, a moved one is re-binned only when
//    it changes cells (so a query costs a read of every collider's pose, until the object model
//    publishes a transform change stamp that lets it skip the read while nothing moved). A
//    collider's own changes (size, centre, trigger flag) and registrations are applied at once;
//    layers and trigger flags are read live by queries.
//  - Contacts are found once per fixed step (FramePhase::FixedStep): each collider that can
//    report (a trigger, or one with a Rigidbody) looks up its neighbours in the grid; each pair
//    is tested once (AABB, then the exact volume test). A pair is a contact when the two are on
//    different objects and bodies, their layers collide, and either one is a trigger (a trigger
//    contact) or both are solid and one has a Rigidbody (a collision contact).
//  - Messages are gathered during the step and dispatched after it, in contact-key order
//    (creation order of the two colliders), to every receiver behaviour on each collider's own
//    object. A collider that leaves the world mid-dispatch gets no further messages.
//  - Query results come in collider creation order, whatever the grid's internal order.
//  - All buffers are reused: steady steps and queries do not allocate.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Physics/Aabb.h"
#include "engine/Physics/BroadPhaseGrid.h"
#include "engine/Physics/ColliderPose.h"
#include "engine/Physics/ColliderShape.h"
#include "engine/Physics/ContactTracker.h"
#include "engine/Physics/QueryTriggerInteraction.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Runtime/EngineSystem.h"

namespace Engine {

class Collider;
class GameObject;
class ICollisionReceiver;
class ITriggerReceiver;
class Transform;

class PhysicsWorld final : public IEngineSystem {
public:
    PhysicsWorld();

    void Step(FramePhase phase) override;
    void OnObjectReleased(Object& object) override;
    void OnReset() override;

    // --- colliders (called by Collider and Rigidbody) -------------------------------------
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkShapeChanged(const Collider& collider);
    /// A Rigidbody appeared, went or changed state: body membership is looked up again.
    static void NotifyBodiesChanged();

    // --- settings ----------------------------------------------------------------------------
    /// Layers outside 0..31 are refused with an error.
    void IgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB, bool ignore);
    bool GetIgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB) const;
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    /// When on (the default), every query first reads every collider's transform, so a
    /// collider moved a moment ago is seen where it is now.
    bool autoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool autoSync) { _autoSyncTransforms = autoSync; }
    float cellSize() const { return _grid.cellSize(); }
    /// Re-bins every collider with the new cell edge (world units).
    void SetCellSize(float cellSize);

    // --- queries (results valid until the next query) ----------------------------------------
    /// Reads every registered collider's transform now.
    void SyncTransforms();
    /// Colliders whose volume touches `volume`, once each, in creation order.
    std::span<Collider* const> Overlap(const ColliderShape& volume, std::int32_t layerMask,
                                       QueryTriggerInteraction triggers);
    /// Nearest hit along a unit direction within maxDistance.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                 QueryTriggerInteraction triggers, RaycastHit& hit);
    /// Every hit along the ray, one per collider, in creation order.
    std::span<const RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::int32_t layerMask, QueryTriggerInteraction triggers);
    /// Nearest hit of a sphere swept along a unit direction.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::int32_t layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit);

    // --- inspection ----------------------------------------------------------------------------
    std::uint64_t stepCount() const { return _stepCount; }
    std::size_t colliderCount() const { return _liveCount; }
    /// Contacts found by the last step.
    std::size_t contactCount() const { return _contacts.contactCount(); }

private:
    enum class Placement : std::uint8_t { None, Grid, Oversize };

    // What the contact search reads for every candidate, packed apart from the rest so that the
    // search walks few cache lines.
    struct Hot {
        Aabb box;
        const GameObject* object = nullptr;
        std::int32_t bodyId = 0;   // instance id of the attached Rigidbody, 0 for none
        std::uint32_t order = 0;   // creation order of the collider
        std::uint32_t seen = 0;    // stamp of the last lookup that visited this slot
        std::uint8_t layer = 0;
        bool trigger = false;
        bool live = false;
        bool Reports() const { return trigger || bodyId != 0; }
    };
    // Which components of the collider's object receive each kind of message, by index (bit 31
    // stands for every component from the 32nd on), and the receiver itself when it is alone.
    // Found once per object and kept while the object's components stay the same.
    struct ReceiverCache {
        bool filled = false;
        std::uint32_t componentsVersion = 0;
        std::uint32_t triggerMask = 0;
        std::uint32_t triggerStayMask = 0;
        std::uint32_t collisionMask = 0;
        std::uint32_t collisionStayMask = 0;
        ITriggerReceiver* soleTrigger = nullptr;
        ICollisionReceiver* soleCollision = nullptr;
    };
    struct Proxy {
        Collider* collider = nullptr;
        Transform* transform = nullptr;
        GameObject* object = nullptr;
        ColliderPose pose;
        ColliderShape shape;
        CellRange cells;
        ReceiverCache receivers;
        Placement placement = Placement::None;
        bool shapeDirty = true;
    };
    struct RayHitCandidate {
        std::int32_t proxy;
        float distance;
        Vector3 normal;
    };

    void SyncAll();
    void SyncProxy(std::int32_t index, bool bodiesChanged);
    void Place(std::int32_t index);
    void Unplace(std::int32_t index);
    void PrepareQuery();

    std::uint32_t NextStamp();
    /// Calls visit(index) once for every live proxy whose cells the box touches (all of them
    /// when the box is not finite or spans too many cells), and for every oversize proxy.
    template <typename F>
    void VisitCandidates(const Aabb& box, F&& visit);
    template <typename F>
    void VisitAll(F&& visit);
    /// Visits the proxies listed in the cells the ray crosses, nearest cells first, and every
    /// oversize proxy; stops once the cells lie beyond *stopBeyond when that is given.
    template <typename F>
    void VisitAlongRay(Vector3 origin, Vector3 direction, float maxDistance, const float* stopBeyond, F&& visit);

    void FindContacts();
    void TryPair(std::int32_t first, std::int32_t second);
    bool LayersCollide(std::int32_t a, std::int32_t b) const;
    bool PassesFilter(std::int32_t index, std::int32_t layerMask, bool hitTriggers) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    /// Whether slot a's collider was created before slot b's.
    /// The nearest cast hit so far; its distance starts at the cast's reach.
    struct NearestHit {
        float distance;
        std::int32_t index = -1;
        Vector3 normal;
    };
    void Offer(NearestHit& nearest, std::int32_t index, float distance, Vector3 normal) const;
    /// Writes the nearest hit (at `point`); false when there was none.
    bool Fill(const NearestHit& nearest, Vector3 point, RaycastHit& hit) const;
    bool Earlier(std::int32_t a, std::int32_t b) const;
    void SortByCreation(std::vector<std::int32_t>& proxies) const;

    void Dispatch(const std::vector<ContactTracker<Collider>::Event>& events);
    void Deliver(ContactPhase phase, ContactKind kind, Collider& self, Collider& other);
    const ReceiverCache& ReceiversOf(const Collider& collider);
    static bool InWorld(const Collider& collider);
    static std::int32_t BodyIdOf(const Collider& collider);

    BroadPhaseGrid _grid;
    std::vector<Hot> _hot;         // by slot
    std::vector<Proxy> _proxies;   // by slot
    std::vector<std::int32_t> _freeSlots;
    std::vector<std::int32_t> _oversize;
    CellRange _occupied; // every grid proxy's cells lie inside
    std::size_t _liveCount = 0;

    ContactTracker<Collider> _contacts;
    std::uint64_t _stepCount = 0;
    std::uint64_t _bodyEpochSeen = 0;
    std::uint64_t _syncedChangeStamp = 0;
    bool _everSynced = false;
    std::uint32_t _stamp = 0;

    std::vector<std::int32_t> _found;
    std::vector<Collider*> _foundColliders;
    std::vector<RayHitCandidate> _rayCandidates;
    std::vector<RaycastHit> _rayHits;

    std::array<std::uint32_t, 32> _ignoredLayers{};
    bool _queriesHitTriggers = true;
    bool _autoSyncTransforms = true;
};

} // namespace Engine
