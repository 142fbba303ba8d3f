/*
 * Keeps a slot for each registered 3D collider, files the slots in a uniform grid, and uses that
 * grid to find contacts and answer queries. A slot index addresses both _proxies (shape, pose,
 * placement) and _hot (the compact data read in pair tests), so the two arrays grow and clear
 * together. A fixed step syncs all slots with their transforms, collects contacts, advances the
 * tracker and then calls the receivers. A query syncs first if needed, visits candidate slots,
 * filters them and runs the exact shape test. Slots are reused, so results are ordered by creation
 * order and not by index.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/ICollisionReceiver.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/ShapeQueries.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {

// A collider spanning more cells than this stays out of the grid and is tested against
// everything: listing a ground plane in hundreds of cells would cost more than it saves.
constexpr std::int64_t kMaxCellsPerCollider = 64;
// A query range with more cells than this (or than there are colliders) scans every collider.
constexpr std::int64_t kMaxCellsPerQuery = 64;

// One counter for the whole process. Each world compares it with the value it last saw, so a
// change of bodies costs one increment here and is picked up at that world's next full sync.
std::uint64_t& BodyEpoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}

// When the object model publishes a global transform change stamp, queries skip re-reading
// the colliders' transforms while nothing has moved since the last read.
template <typename T>
std::optional<std::uint64_t> TransformChangeStamp() {
    if constexpr (requires {
                      { T::ChangeStamp() } -> std::convertible_to<std::uint64_t>;
                  }) {
        return static_cast<std::uint64_t>(T::ChangeStamp());
    } else {
        return std::nullopt;
    }
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Aabb& box) { return Finite(box.min) && Finite(box.max); }
float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

std::int32_t UsableLayer(std::int32_t layer) { return layer >= 0 && layer < LayerMask::kLayerCount ? layer : 0; }

// Written so that NaN fails: a NaN distance is not >= 0, while an infinite one passes. The
// direction is expected to be normalised: a unit vector has a squared length of 1 and passes, the
// zero vector fails, and so does (0.5, 0.5, 0) with exactly 0.5.
bool ValidCast(Vector3 origin, Vector3 direction, float maxDistance) {
    return Finite(origin) && Finite(direction) && direction.sqrMagnitude() > 0.5f && maxDistance >= 0.0f;
}

// Logs whatever a handler throws and returns normally, so one failing handler does not keep the
// remaining receivers and events from being served.
template <typename F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

void CallTrigger(ITriggerReceiver& receiver, ContactPhase phase, Collider& other) {
    switch (phase) {
    case ContactPhase::Begin:
        receiver.OnTriggerEnter(other);
        break;
    case ContactPhase::Stay:
        receiver.OnTriggerStay(other);
        break;
    case ContactPhase::End:
        receiver.OnTriggerExit(other);
        break;
    }
}

void CallCollision(ICollisionReceiver& receiver, ContactPhase phase, Collider& other) {
    Collision collision(other);
    switch (phase) {
    case ContactPhase::Begin:
        receiver.OnCollisionEnter(collision);
        break;
    case ContactPhase::Stay:
        receiver.OnCollisionStay(collision);
        break;
    case ContactPhase::End:
        receiver.OnCollisionExit(collision);
        break;
    }
}

// Clips the ray's [0, maxDistance] to a box; false when it misses.
bool ClipToBox(Vector3 origin, Vector3 direction, const Aabb& box, float maxDistance, float& enter, float& leave) {
    // The interval starts as the whole ray and each axis narrows it. From x = -5 along +x with a
    // box from -1 to 1 and maxDistance 10, the x axis gives t1 = 4 and t2 = 6, so enter is 4 and
    // leave is 6. An origin inside the box keeps enter at 0.
    enter = 0.0f;
    leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = Axis(origin, i);
        const float d = Axis(direction, i);
        const float lo = Axis(box.min, i);
        const float hi = Axis(box.max, i);
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them. Dividing here could give 0/0, a NaN that would spoil the interval.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi) {
                return false;
            }
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        // A negative direction meets the high face first, so the two distances are put in order
        // before they narrow the interval.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld() : _bodyEpochSeen(BodyEpoch()) {}

void PhysicsWorld::NotifyBodiesChanged() { ++BodyEpoch(); }

// --- the step ------------------------------------------------------------------------------

void PhysicsWorld::Step(FramePhase phase) {
    if (phase != FramePhase::FixedStep) {
        return;
    }
    ++_stepCount;
    // The order matters: contacts are searched with boxes and layers that have just been read, and
    // the receivers are called last. By then no loop over the slots is running, so a handler may
    // register or unregister colliders and run queries.
    SyncAll();
    _grid.CompactIfSparse();
    FindContacts();
    Dispatch(_contacts.Advance());
}

void PhysicsWorld::FindContacts() {
    for (std::size_t i = 0; i < _hot.size(); ++i) {
        const Hot& hot = _hot[i];
        // Only slots that report start a search. Two solid colliders without a body never meet
        // here, which keeps static scenery from being tested against itself.
        if (!hot.live || !hot.Reports()) {
            continue;
        }
        const auto first = static_cast<std::int32_t>(i);
        VisitCandidates(hot.box, [&](std::int32_t second) { TryPair(first, second); });
    }
}

void PhysicsWorld::TryPair(std::int32_t first, std::int32_t second) {
    if (first == second) {
        return;
    }
    const Hot& a = _hot[static_cast<std::size_t>(first)];
    const Hot& b = _hot[static_cast<std::size_t>(second)];
    // With reporting slots 3 and 7, the pair is taken when 3 visits 7 and dropped when 7 visits 3.
    // If slot 3 does not report, it starts no search of its own, so the pair is kept when 7 visits
    // it.
    if (b.Reports() && second < first) {
        return; // b finds this pair from its own side
    }
    // Parts of the same object or the same body make no contact with each other. A bodyId of 0
    // means no body, so two colliders that both have 0 must not be taken for parts of one body.
    if (a.object == b.object || (a.bodyId != 0 && a.bodyId == b.bodyId) || !LayersCollide(a.layer, b.layer) ||
        !a.box.Overlaps(b.box)) {
        return;
    }
    const Proxy& pa = _proxies[static_cast<std::size_t>(first)];
    const Proxy& pb = _proxies[static_cast<std::size_t>(second)];
    if (!ShapeQueries::Overlap(pa.shape, pb.shape)) {
        return;
    }
    // a reports: it is a trigger or has a body, so a solid pair here is a collision.
    const ContactKind kind = (a.trigger || b.trigger) ? ContactKind::Trigger : ContactKind::Collision;
    _contacts.Add(kind, *pa.collider, a.order, *pb.collider, b.order);
}

void PhysicsWorld::Dispatch(const std::vector<ContactTracker<Collider>::Event>& events) {
    // Indexed with a live bound: the list is the tracker's and stays put during dispatch.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ContactTracker<Collider>::Event event = events[i];
        Deliver(event.phase, event.contact.kind, *event.contact.first, *event.contact.second);
        Deliver(event.phase, event.contact.kind, *event.contact.second, *event.contact.first);
    }
}

void PhysicsWorld::Deliver(ContactPhase phase, ContactKind kind, Collider& self, Collider& other) {
    // An event may have been overtaken by a handler called earlier in the same dispatch, so both
    // colliders are checked again before anything is read from their slots.
    if (!InWorld(self) || !InWorld(other)) {
        return;
    }
    // This reference points into _proxies, which can reallocate when a handler registers a
    // collider. Everything needed from it is copied into locals before the first handler runs, and
    // it must not be read after that.
    const ReceiverCache& cache = ReceiversOf(self);
    const bool trigger = kind == ContactKind::Trigger;
    const bool stay = phase == ContactPhase::Stay;
    const std::uint32_t receivers = trigger ? (stay ? cache.triggerStayMask : cache.triggerMask)
                                            : (stay ? cache.collisionStayMask : cache.collisionMask);
    if (receivers == 0) {
        return;
    }
    // With one receiver of this kind there is no component list to walk. For a stay message the
    // mask test above has already turned away a sole receiver that does not want it.
    if (trigger && cache.soleTrigger) {
        ITriggerReceiver* receiver = cache.soleTrigger;
        Guarded([&] { CallTrigger(*receiver, phase, other); });
        return;
    }
    if (!trigger && cache.soleCollision) {
        ICollisionReceiver* receiver = cache.soleCollision;
        Guarded([&] { CallCollision(*receiver, phase, other); });
        return;
    }
    // Receivers added by a handler wait for the next message; one that deactivates or disables
    // either collider stops the rest.
    const std::vector<Component*>& components = self.gameObject().components();
    const std::size_t count = components.size();
    // The count fixed at the start leaves out components added by a handler, and the live size
    // keeps the index in range if a handler removes some.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        // Bit 31 stands for every component from index 31 on, so a set bit there only says that
        // one of them may want the message. The cast and the stay check below settle it for each
        // component.
        if ((receivers & (1u << std::min<std::size_t>(i, 31))) == 0) {
            continue;
        }
        if (!InWorld(self) || !InWorld(other)) {
            return;
        }
        Component* component = components[i];
        if (trigger) {
            auto* receiver = dynamic_cast<ITriggerReceiver*>(component);
            if (receiver && (!stay || receiver->WantsTriggerStay())) {
                Guarded([&] { CallTrigger(*receiver, phase, other); });
            }
        } else if (auto* receiver = dynamic_cast<ICollisionReceiver*>(component);
                   receiver && (!stay || receiver->WantsCollisionStay())) {
            Guarded([&] { CallCollision(*receiver, phase, other); });
        }
    }
}

const PhysicsWorld::ReceiverCache& PhysicsWorld::ReceiversOf(const Collider& collider) {
    // The collider must hold a slot, since _proxy is used as an index without a check; Deliver
    // makes sure of that first.
    Proxy& proxy = _proxies[static_cast<std::size_t>(collider._proxy)];
    ReceiverCache& cache = proxy.receivers;
    // The version changes with every component attached or detached, so the same version means
    // the same receivers at the same places: no search per message, none after a release
    // elsewhere.
    const std::uint32_t version = proxy.object->componentsVersion();
    if (cache.filled && cache.componentsVersion == version) {
        return cache;
    }
    cache = ReceiverCache{};
    const std::vector<Component*>& components = proxy.object->components();
    int triggers = 0;
    int collisions = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::uint32_t bit = 1u << std::min<std::size_t>(i, 31);
        if (auto* receiver = dynamic_cast<ITriggerReceiver*>(components[i])) {
            cache.triggerMask |= bit;
            // The answer is stored with the cache, so a receiver's wish for stay messages is asked
            // again here only after the component list has changed.
            cache.triggerStayMask |= receiver->WantsTriggerStay() ? bit : 0u;
            cache.soleTrigger = receiver;
            ++triggers;
        }
        if (auto* receiver = dynamic_cast<ICollisionReceiver*>(components[i])) {
            cache.collisionMask |= bit;
            cache.collisionStayMask |= receiver->WantsCollisionStay() ? bit : 0u;
            cache.soleCollision = receiver;
            ++collisions;
        }
    }
    // The sole pointer holds the last receiver found, which means something only when the count is
    // exactly one. With two or more it is cleared and Deliver walks the list.
    if (triggers != 1) {
        cache.soleTrigger = nullptr;
    }
    if (collisions != 1) {
        cache.soleCollision = nullptr;
    }
    cache.filled = true;
    cache.componentsVersion = version;
    return cache;
}

// A slot index of 0 or more is the mark of a registered collider; -1 means it has none.
bool PhysicsWorld::InWorld(const Collider& collider) { return collider._proxy >= 0; }

std::int32_t PhysicsWorld::BodyIdOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->GetInstanceID() : 0;
}

// --- registration --------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider._proxy >= 0) {
        return;
    }
    std::int32_t index = 0;
    // Freed slots are used again before the arrays grow, so a low index says nothing about age.
    // Creation order is kept apart in hot.order.
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::int32_t>(_proxies.size());
        _proxies.emplace_back();
        _hot.emplace_back();
    }
    Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.transform = &collider.transform();
    proxy.object = &collider.gameObject();
    Hot& hot = _hot[static_cast<std::size_t>(index)];
    // The visit mark outlives the slot's previous owner, so resetting the slot does not make it
    // look unvisited to the current stamp.
    const std::uint32_t seen = hot.seen;
    hot = Hot{};
    hot.seen = seen;
    hot.object = proxy.object;
    hot.order = collider.creationOrder();
    hot.bodyId = BodyIdOf(collider);
    hot.live = true;
    collider._proxy = index;
    ++_liveCount;
    // Reads the pose and files the slot at once, so the collider can be found even when automatic
    // syncing is off. The body id was read just above, hence false.
    SyncProxy(index, false);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const std::int32_t index = collider._proxy;
    // Makes the call harmless to other colliders: if the index is out of range or the slot belongs
    // to someone else, only this collider's own index is cleared.
    if (index < 0 || static_cast<std::size_t>(index) >= _proxies.size() ||
        _proxies[static_cast<std::size_t>(index)].collider != &collider) {
        collider._proxy = -1;
        return;
    }
    // Must come before the slot is freed, because the grid entry is removed with the cells stored
    // in the proxy. A listing left behind would later lead to whichever collider reuses the index.
    Unplace(index);
    Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    Hot& hot = _hot[static_cast<std::size_t>(index)];
    // The tracker knows colliders by creation order, not by slot, so its contacts are dropped with
    // the order still held in the slot.
    _contacts.Forget(hot.order);
    hot.live = false;
    hot.object = nullptr;
    proxy.collider = nullptr;
    proxy.transform = nullptr;
    proxy.object = nullptr;
    collider._proxy = -1;
    _freeSlots.push_back(index);
    --_liveCount;
}

void PhysicsWorld::MarkShapeChanged(const Collider& collider) {
    if (collider._proxy < 0) {
        return;
    }
    _proxies[static_cast<std::size_t>(collider._proxy)].shapeDirty = true;
    // Only this slot is synced, and the dirty flag makes it rebuild its shape even though the
    // transform has not moved.
    SyncProxy(collider._proxy, false);
}

void PhysicsWorld::OnObjectReleased(Object& object) {
    if (auto* collider = dynamic_cast<Collider*>(&object); collider && collider->_proxy >= 0) {
        Unregister(*collider);
    }
}

void PhysicsWorld::OnReset() {
    for (std::size_t i = 0; i < _proxies.size(); ++i) {
        if (_hot[i].live && _proxies[i].collider) {
            // Clears the index held by each collider while the slots still say who owns them.
            // Otherwise a later Register would see an old index and do nothing.
            _proxies[i].collider->_proxy = -1;
        }
    }
    _proxies.clear();
    _hot.clear();
    _freeSlots.clear();
    _oversize.clear();
    _occupied = CellRange{};
    _liveCount = 0;
    // The current cell size is passed back in, so a size chosen through SetCellSize survives the
    // reset.
    _grid.Reset(_grid.cellSize());
    _contacts.Clear();
    _everSynced = false;
    _ignoredLayers.fill(0); // a new run sets its own layer matrix
}

// --- syncing with the transforms -----------------------------------------------------------

void PhysicsWorld::SyncTransforms() { SyncAll(); }

void PhysicsWorld::SyncAll() {
    // The stamp is taken before the transforms are read, so a change published while reading
    // leaves a different stamp and the next query syncs again.
    if (const auto stamp = TransformChangeStamp<Transform>()) {
        _syncedChangeStamp = *stamp;
    }
    _everSynced = true;
    const bool bodiesChanged = _bodyEpochSeen != BodyEpoch();
    _bodyEpochSeen = BodyEpoch();
    // The occupied range only grows between full syncs. It is emptied here and rebuilt by the
    // loop, each slot in the grid adding its cells even if it has not moved.
    _occupied = CellRange{};
    for (std::size_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].live) {
            SyncProxy(static_cast<std::int32_t>(i), bodiesChanged);
        }
    }
}

void PhysicsWorld::SyncProxy(std::int32_t index, bool bodiesChanged) {
    Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    Hot& hot = _hot[static_cast<std::size_t>(index)];
    // Layer and trigger flag are refreshed before the early return below, since either can change
    // without the pose changing.
    hot.layer = static_cast<std::uint8_t>(UsableLayer(proxy.object->layer()));
    hot.trigger = proxy.collider->isTrigger();
    if (bodiesChanged) {
        hot.bodyId = BodyIdOf(*proxy.collider);
    }
    const Transform& t = *proxy.transform;
    const ColliderPose pose{t.position(), t.rotation(), t.lossyScale()};
    // A collider that has not moved keeps its shape, box and grid entry. It still has to add its
    // cells to the occupied range, which SyncAll has just emptied.
    if (!proxy.shapeDirty && pose.SameAs(proxy.pose)) {
        if (proxy.placement == Placement::Grid) {
            _occupied.Encapsulate(proxy.cells);
        }
        return;
    }
    proxy.pose = pose;
    proxy.shapeDirty = false;
    proxy.shape = proxy.collider->ShapeAt(pose);
    hot.box = proxy.shape.Bounds();
    Place(index);
}

void PhysicsWorld::Place(std::int32_t index) {
    Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    const Aabb& box = _hot[static_cast<std::size_t>(index)].box;
    Placement placement = Placement::Oversize;
    CellRange cells;
    // A box with an infinite or NaN side has no usable cell range, so it never reaches RangeOf and
    // goes to the oversize list.
    if (Finite(box)) {
        cells = _grid.RangeOf(box);
        // A box over 4 x 4 x 4 cells counts 64 and still goes into the grid; one over 5 x 4 x 4
        // counts 80 and becomes oversize.
        if (cells.Count() <= kMaxCellsPerCollider) {
            placement = Placement::Grid;
        }
    }
    // Movement inside the same cells changes the box but not the grid entry, so nothing is removed
    // or inserted. An oversize slot that stays oversize is left alone in the same way.
    if (placement == proxy.placement && (placement == Placement::Oversize || cells == proxy.cells)) {
        if (placement == Placement::Grid) {
            _occupied.Encapsulate(cells);
        }
        return;
    }
    // Uses the old placement and cells, so it has to run before either is overwritten.
    Unplace(index);
    proxy.placement = placement;
    if (placement == Placement::Grid) {
        proxy.cells = cells;
        _grid.Insert(index, cells);
        _occupied.Encapsulate(cells);
    } else {
        _oversize.push_back(index);
    }
}

void PhysicsWorld::Unplace(std::int32_t index) {
    Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    if (proxy.placement == Placement::Grid) {
        _grid.Remove(index, proxy.cells);
    } else if (proxy.placement == Placement::Oversize) {
        const auto at = std::find(_oversize.begin(), _oversize.end(), index);
        // The last entry fills the gap, which changes the order of the list. Query results do not
        // depend on it, because they are sorted or have ties settled by creation order.
        if (at != _oversize.end()) {
            *at = _oversize.back();
            _oversize.pop_back();
        }
    }
    // With None stored, the next Place sees a difference and files the slot again even if its
    // cells are the same.
    proxy.placement = Placement::None;
}

void PhysicsWorld::PrepareQuery() {
    // With automatic syncing off, queries use the poses from the last sync, whether that came from
    // a fixed step, an explicit SyncTransforms or the collider's own registration or shape change.
    if (!_autoSyncTransforms) {
        return;
    }
    const auto stamp = TransformChangeStamp<Transform>();
    // The early return needs a published stamp and at least one full sync since the last reset.
    // Without a stamp every query syncs all the slots.
    if (stamp && _everSynced && *stamp == _syncedChangeStamp) {
        return;
    }
    SyncAll();
}

void PhysicsWorld::SetCellSize(float cellSize) {
    for (std::size_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].live) {
            // Every slot leaves the grid while the old cell size still applies, since its stored
            // cells are numbered in that size. Only then can the grid be reset and the slots filed
            // again from their boxes.
            Unplace(static_cast<std::int32_t>(i));
        }
    }
    _grid.Reset(cellSize);
    _occupied = CellRange{};
    for (std::size_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].live) {
            Place(static_cast<std::int32_t>(i));
        }
    }
}

// --- layers ----------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        Log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31 (got " + std::to_string(layerA) +
                   " and " + std::to_string(layerB) + ").");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    // Both rows are updated so that the answer is the same whichever layer is asked first.
    _ignoredLayers[a] = ignore ? (_ignoredLayers[a] | bitB) : (_ignoredLayers[a] & ~bitB);
    _ignoredLayers[b] = ignore ? (_ignoredLayers[b] | bitA) : (_ignoredLayers[b] & ~bitA);
}

bool PhysicsWorld::GetIgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB) const {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        return false;
    }
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(std::int32_t a, std::int32_t b) const {
    // Takes layer numbers already checked or passed through UsableLayer; others would index
    // outside the table or shift too far.
    return (_ignoredLayers[static_cast<std::size_t>(a)] & (1u << static_cast<std::uint32_t>(b))) == 0;
}

// --- candidates ------------------------------------------------------------------------------

std::uint32_t PhysicsWorld::NextStamp() {
    // A new stamp makes all marks old at once, with no clearing per query. When the 32-bit counter
    // wraps to 0, the marks are wiped and counting restarts at 1, so that a mark left from long
    // ago cannot match.
    if (++_stamp == 0) {
        for (Hot& hot : _hot) {
            hot.seen = 0;
        }
        _stamp = 1;
    }
    return _stamp;
}

template <typename F>
void PhysicsWorld::VisitAll(F&& visit) {
    for (std::size_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].live) {
            visit(static_cast<std::int32_t>(i));
        }
    }
}

template <typename F>
void PhysicsWorld::VisitCandidates(const Aabb& box, F&& visit) {
    CellRange range;
    // A box that is not finite cannot be turned into cells, so every live slot is offered instead.
    bool everything = !Finite(box);
    if (!everything) {
        // Cutting the range to the occupied cells keeps a large box from walking empty space. The
        // limit is the larger of 64 and the live count: 5 x 5 x 5 = 125 cells means a full scan
        // with 10 colliders, but a grid walk with 500.
        range = _grid.RangeOf(box).Intersect(_occupied);
        everything = range.Count() > std::max<std::int64_t>(kMaxCellsPerQuery, static_cast<std::int64_t>(_liveCount));
    }
    if (everything) {
        VisitAll(visit);
        return;
    }
    const std::uint32_t stamp = NextStamp();
    auto once = [&](std::int32_t index) {
        Hot& hot = _hot[static_cast<std::size_t>(index)];
        // A collider listed in several cells is offered once. The visitor must not start another
        // visit, because that would overwrite the marks with a newer stamp and let slots come up
        // twice here.
        if (hot.seen != stamp) {
            hot.seen = stamp;
            visit(index);
        }
    };
    _grid.Visit(range, once);
    // Oversize slots are in no cell, so they are offered whatever the range is, even an empty one.
    // Candidates are only possible matches, and the caller has to test box or shape itself.
    for (std::size_t i = 0; i < _oversize.size(); ++i) {
        once(_oversize[i]);
    }
}

// Walks the grid cells the ray crosses, in order (a 3D digital differential analyser), from
// where it enters the occupied part of the grid to where it leaves it or passes maxDistance.
template <typename F>
void PhysicsWorld::VisitAlongRay(Vector3 origin, Vector3 direction, float maxDistance, const float* stopBeyond,
                                 F&& visit) {
    const std::uint32_t stamp = NextStamp();
    auto once = [&](std::int32_t index) {
        Hot& hot = _hot[static_cast<std::size_t>(index)];
        if (hot.seen != stamp) {
            hot.seen = stamp;
            visit(index);
        }
    };
    // Oversize slots come first. For a nearest-hit search this can already shorten the distance at
    // which the walk through the cells may stop.
    for (std::size_t i = 0; i < _oversize.size(); ++i) {
        once(_oversize[i]);
    }
    if (_occupied.Count() == 0) {
        return;
    }
    const float size = _grid.cellSize();
    // The upper side uses hi + 1 because a cell reaches from its number times the size to the next
    // one. With size 4, cells -1 to 2 cover -4 to 12.
    const Aabb world{{static_cast<float>(_occupied.lo[0]) * size, static_cast<float>(_occupied.lo[1]) * size,
                      static_cast<float>(_occupied.lo[2]) * size},
                     {static_cast<float>(_occupied.hi[0] + 1) * size, static_cast<float>(_occupied.hi[1] + 1) * size,
                      static_cast<float>(_occupied.hi[2] + 1) * size}};
    float enter = 0.0f;
    float leave = 0.0f;
    if (!ClipToBox(origin, direction, world, maxDistance, enter, leave)) {
        return;
    }
    // Estimates how many cell borders the clipped ray crosses. A direction of (0.6, 0.8, 0) over
    // 20 units with size 4 gives 1.4 * 20 / 4 = 7.
    const float crossings = (std::fabs(direction.x) + std::fabs(direction.y) + std::fabs(direction.z)) *
                            (leave - enter) / size;
    // The negated comparison also sends a NaN estimate to the full scan. Passing once instead of
    // visit keeps the oversize slots, already offered above, from being offered again.
    if (!(crossings < static_cast<float>(std::max<std::size_t>(kMaxCellsPerQuery, _liveCount)))) {
        VisitAll(once);
        return;
    }
    const Vector3 start = origin + direction * enter;
    std::int32_t cell[3];
    std::int32_t step[3];
    float next[3];
    float delta[3];
    for (int i = 0; i < 3; ++i) {
        const float d = Axis(direction, i);
        // Rounding at the entry point can land just outside the occupied range, so the first cell
        // is clamped back into it.
        cell[i] = std::clamp(static_cast<std::int32_t>(std::floor(Axis(start, i) / size)), _occupied.lo[i],
                             _occupied.hi[i]);
        if (d > 0.0f) {
            step[i] = 1;
            // next is the distance along the ray to the coming border on this axis, measured from
            // the origin and not from the entry point, so it compares directly with leave and hit
            // distances. With size 4, origin 1 and d = 1 in cell 0, next is 3 and delta is 4.
            next[i] = (static_cast<float>(cell[i] + 1) * size - Axis(origin, i)) / d;
            delta[i] = size / d;
        } else if (d < 0.0f) {
            step[i] = -1;
            // Going down, the coming border is the cell's lower side: from 1 with d = -1 in cell
            // 0, next is (0 - 1) / -1 = 1. Both d and -size are negative, so delta comes out
            // positive.
            next[i] = (static_cast<float>(cell[i]) * size - Axis(origin, i)) / d;
            delta[i] = -size / d;
        } else {
            step[i] = 0;
            // An axis the ray does not move along never has the nearest border, so its cell number
            // stays as it is.
            next[i] = Mathf::Infinity;
            delta[i] = Mathf::Infinity;
        }
    }
    // Bounds the walk even if rounding keeps it from meeting one of the exits below; the extra 8
    // leaves room beyond the estimate.
    const auto limit = static_cast<int>(crossings) + 8;
    for (int visited = 0; visited < limit; ++visited) {
        CellRange single;
        for (int i = 0; i < 3; ++i) {
            single.lo[i] = cell[i];
            single.hi[i] = cell[i];
        }
        _grid.Visit(single, once);
        // Picks the axis whose border comes first. On a tie the lower axis goes first, and the
        // other border is crossed in a following round at the same distance.
        const int axis = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        // Every volume nearer than the best hit so far lists itself in a cell entered before it.
        if (next[axis] > leave || (stopBeyond && next[axis] > *stopBeyond)) {
            return;
        }
        cell[axis] += step[axis];
        next[axis] += delta[axis];
        if (cell[axis] < _occupied.lo[axis] || cell[axis] > _occupied.hi[axis]) {
            return;
        }
    }
}

// --- queries ---------------------------------------------------------------------------------

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    // An explicit choice overrides the world's setting, and any value other than Collide then
    // leaves triggers out.
    return triggers == QueryTriggerInteraction::UseGlobal ? _queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

bool PhysicsWorld::PassesFilter(std::int32_t index, std::int32_t layerMask, bool hitTriggers) const {
    // Layer and trigger flag are read live: they may have changed since the last sync.
    const Proxy& proxy = _proxies[static_cast<std::size_t>(index)];
    if ((LayerMask::Bit(UsableLayer(proxy.object->layer())) & layerMask) == 0) {
        return false;
    }
    return hitTriggers || !proxy.collider->isTrigger();
}

void PhysicsWorld::Offer(NearestHit& nearest, std::int32_t index, float distance, Vector3 normal) const {
    // Equal distances go to the earlier collider, whatever order the cells gave.
    if (nearest.index < 0 || distance < nearest.distance || (distance == nearest.distance && Earlier(index, nearest.index))) {
        nearest.distance = distance;
        nearest.index = index;
        nearest.normal = normal;
    }
}

bool PhysicsWorld::Fill(const NearestHit& nearest, Vector3 point, RaycastHit& hit) const {
    if (nearest.index < 0) {
        return false;
    }
    hit.collider = _proxies[static_cast<std::size_t>(nearest.index)].collider;
    hit.distance = nearest.distance;
    hit.normal = nearest.normal;
    // The point is computed by the caller because a ray and a swept sphere derive it differently.
    // On a miss the function has returned above and hit is left untouched.
    hit.point = point;
    return true;
}

bool PhysicsWorld::Earlier(std::int32_t a, std::int32_t b) const {
    return _hot[static_cast<std::size_t>(a)].order < _hot[static_cast<std::size_t>(b)].order;
}

void PhysicsWorld::SortByCreation(std::vector<std::int32_t>& proxies) const {
    std::sort(proxies.begin(), proxies.end(), [this](std::int32_t a, std::int32_t b) {
        return _hot[static_cast<std::size_t>(a)].order < _hot[static_cast<std::size_t>(b)].order;
    });
}

std::span<Collider* const> PhysicsWorld::Overlap(const ColliderShape& volume, std::int32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    PrepareQuery();
    const bool hitTriggers = HitsTriggers(triggers);
    const Aabb box = volume.Bounds();
    _found.clear();
    VisitCandidates(box, [&](std::int32_t index) {
        // The filter and the box test come before the exact shape test, which is the costly one.
        // The box test is needed because a shared cell does not mean that the volumes are close.
        if (PassesFilter(index, layerMask, hitTriggers) && box.Overlaps(_hot[static_cast<std::size_t>(index)].box) &&
            ShapeQueries::Overlap(volume, _proxies[static_cast<std::size_t>(index)].shape)) {
            _found.push_back(index);
        }
    });
    // Slots arrive in cell order, which depends on position, so they are sorted to give the
    // promised creation order.
    SortByCreation(_found);
    _foundColliders.clear();
    for (std::int32_t index : _found) {
        _foundColliders.push_back(_proxies[static_cast<std::size_t>(index)].collider);
    }
    // The span views a buffer that the next overlap query clears and refills.
    return _foundColliders;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit& hit) {
    PrepareQuery();
    if (!ValidCast(origin, direction, maxDistance)) {
        return false;
    }
    const bool hitTriggers = HitsTriggers(triggers);
    // The best distance starts at maxDistance and an index of -1 means no hit yet. The walk holds
    // a pointer to this distance, so each closer hit shortens both the shape tests and the
    // remaining walk.
    NearestHit nearest{maxDistance, -1, Vector3::zero()};
    VisitAlongRay(origin, direction, maxDistance, &nearest.distance, [&](std::int32_t index) {
        float distance = 0.0f;
        Vector3 normal;
        if (PassesFilter(index, layerMask, hitTriggers) &&
            ShapeQueries::Raycast(_proxies[static_cast<std::size_t>(index)].shape, origin, direction, nearest.distance,
                                  distance, normal)) {
            Offer(nearest, index, distance, normal);
        }
    });
    // The point is worked out even on a miss, where it may be meaningless, but Fill returns false
    // before using it.
    return Fill(nearest, origin + direction * nearest.distance, hit);
}

std::span<const RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                     std::int32_t layerMask, QueryTriggerInteraction triggers) {
    PrepareQuery();
    // Cleared before the arguments are checked, so a refused cast returns an empty list and not
    // the previous one.
    _rayHits.clear();
    if (!ValidCast(origin, direction, maxDistance)) {
        return _rayHits;
    }
    const bool hitTriggers = HitsTriggers(triggers);
    _rayCandidates.clear();
    // Passing null for the stop distance makes the walk cover the whole ray, and each shape is
    // tested against the full maxDistance because all hits are wanted.
    VisitAlongRay(origin, direction, maxDistance, nullptr, [&](std::int32_t index) {
        float distance = 0.0f;
        Vector3 normal;
        if (PassesFilter(index, layerMask, hitTriggers) &&
            ShapeQueries::Raycast(_proxies[static_cast<std::size_t>(index)].shape, origin, direction, maxDistance,
                                  distance, normal)) {
            _rayCandidates.push_back({index, distance, normal});
        }
    });
    std::sort(_rayCandidates.begin(), _rayCandidates.end(), [this](const RayHitCandidate& a, const RayHitCandidate& b) {
        return Earlier(a.proxy, b.proxy);
    });
    for (const RayHitCandidate& candidate : _rayCandidates) {
        RaycastHit hit;
        hit.collider = _proxies[static_cast<std::size_t>(candidate.proxy)].collider;
        hit.distance = candidate.distance;
        hit.normal = candidate.normal;
        hit.point = origin + direction * candidate.distance;
        _rayHits.push_back(hit);
    }
    return _rayHits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              std::int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    PrepareQuery();
    // A radius of 0 is allowed; a negative, NaN or infinite one is refused.
    if (!ValidCast(origin, direction, maxDistance) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        return false;
    }
    // The swept volume's box; an endless cast is cut where it leaves the occupied grid.
    float reach = maxDistance;
    if (!std::isfinite(reach)) {
        reach = 0.0f;
        if (_occupied.Count() > 0) {
            const float size = _grid.cellSize();
            // The occupied box grows by the radius because a sphere whose centre is outside the
            // cells can still touch what is in them.
            const Vector3 grow{radius, radius, radius};
            const Aabb world{Vector3{static_cast<float>(_occupied.lo[0]) * size,
                                     static_cast<float>(_occupied.lo[1]) * size,
                                     static_cast<float>(_occupied.lo[2]) * size} -
                                 grow,
                             Vector3{static_cast<float>(_occupied.hi[0] + 1) * size,
                                     static_cast<float>(_occupied.hi[1] + 1) * size,
                                     static_cast<float>(_occupied.hi[2] + 1) * size} +
                                 grow};
            float enter = 0.0f;
            float leave = 0.0f;
            // If the path misses that box, reach stays 0 and the swept box covers only the start.
            // Oversize colliders are still tested, because VisitCandidates offers them for any
            // box.
            if (ClipToBox(origin, direction, world, Mathf::Infinity, enter, leave)) {
                reach = leave;
            }
        }
    }
    const Vector3 end = origin + direction * reach;
    const Vector3 grow{radius, radius, radius};
    // The box around the whole path, start and end spheres included. A long diagonal cast makes it
    // much larger than the volume actually swept, and the exact test sorts out the rest.
    const Aabb swept{Vector3::Min(origin, end) - grow, Vector3::Max(origin, end) + grow};
    const bool hitTriggers = HitsTriggers(triggers);
    // The search limit is the caller's maxDistance and not reach, so an endless cast can still hit
    // an oversize collider beyond the occupied cells.
    NearestHit nearest{maxDistance, -1, Vector3::zero()};
    VisitCandidates(swept, [&](std::int32_t index) {
        float distance = 0.0f;
        Vector3 normal;
        if (PassesFilter(index, layerMask, hitTriggers) &&
            ShapeQueries::SphereCast(_proxies[static_cast<std::size_t>(index)].shape, origin, radius, direction,
                                     nearest.distance, distance, normal)) {
            Offer(nearest, index, distance, normal);
        }
    });
    // The distance places the sphere's centre, and stepping back along the normal by the radius
    // gives the contact point. From the origin along +x with radius 0.5, distance 3 and normal
    // (-1, 0, 0), the point is at x = 3.5.
    return Fill(nearest, origin + direction * nearest.distance - nearest.normal * radius, hit);
}

} // namespace Engine
