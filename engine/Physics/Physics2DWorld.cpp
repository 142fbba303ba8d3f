/*
 * Finds trigger contacts between 2D colliders at each fixed step, delivers the messages, and
 * answers circle and point queries. A step snapshots all shapes, tests every pair, hands the
 * contacts to the tracker, and only then calls the receivers with the events it returns. Register
 * and Unregister keep the list sorted by creation order, which gives the queries their result
 * order. Each collider's _inWorld flag mirrors its presence in that list and is what stops
 * messages to colliders that have left.
 */
#include "engine/Physics/Physics2DWorld.h"

#include <algorithm>
#include <string>

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/ITriggerReceiver2D.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {

// A layer number out of range counts as layer 0, so the result can index _ignoredLayers and be
// used as a shift count.
std::int32_t UsableLayer(std::int32_t layer) { return layer >= 0 && layer < LayerMask::kLayerCount ? layer : 0; }

bool BoundsApart(const ColliderShape2D& a, const ColliderShape2D& b) {
    const Vector2 aMin = a.BoundsMin();
    const Vector2 aMax = a.BoundsMax();
    const Vector2 bMin = b.BoundsMin();
    const Vector2 bMax = b.BoundsMax();
    // The comparisons are strict, so boxes that share an edge (aMax.x and bMin.x both 1) are not
    // apart and go on to the exact test.
    return aMax.x < bMin.x || bMax.x < aMin.x || aMax.y < bMin.y || bMax.y < aMin.y;
}

void Call(ITriggerReceiver2D& receiver, ContactPhase phase, Collider2D& other) {
    switch (phase) {
    case ContactPhase::Begin:
        receiver.OnTriggerEnter2D(other);
        break;
    case ContactPhase::Stay:
        receiver.OnTriggerStay2D(other);
        break;
    case ContactPhase::End:
        receiver.OnTriggerExit2D(other);
        break;
    }
}

} // namespace

void Physics2DWorld::Step(FramePhase phase) {
    if (phase != FramePhase::FixedStep) {
        return;
    }
    ++_stepCount;
    // _shapes[i] belongs to _colliders[i]. The pairing holds through the loops below because no
    // receiver runs until both are done.
    _shapes.clear();
    for (Collider2D* collider : _colliders) {
        _shapes.push_back(collider->worldShape());
    }
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D& a = *_colliders[i];
        const std::int32_t layerA = UsableLayer(a.gameObject().layer());
        for (std::size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider2D& b = *_colliders[j];
            // Cheap tests come first and the exact overlap last. Since j starts at i + 1, each
            // pair is tried once, with the earlier created collider as a.
            if (!(a.isTrigger() || b.isTrigger()) || &a.gameObject() == &b.gameObject() ||
                !LayersCollide(layerA, UsableLayer(b.gameObject().layer())) || BoundsApart(_shapes[i], _shapes[j]) ||
                !ColliderShape2D::Overlap(_shapes[i], _shapes[j])) {
                continue;
            }
            _contacts.Add(ContactKind::Trigger, a, a.creationOrder(), b, b.creationOrder());
        }
    }
    const auto& events = _contacts.Advance();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto event = events[i];
        Deliver(event.phase, *event.contact.first, *event.contact.second);
        // Both sides are told, the second even if a handler on the first has thrown.
        Deliver(event.phase, *event.contact.second, *event.contact.first);
    }
}

void Physics2DWorld::Deliver(ContactPhase phase, Collider2D& self, Collider2D& other) {
    const std::vector<Component*>& components = self.gameObject().components();
    const std::size_t count = components.size();
    // The count is taken before any handler runs, so components added by a handler get no message
    // this time. The live size check covers a handler that removes some.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        // Checked before each receiver, because the previous handler may have taken either
        // collider out of the world.
        if (!self._inWorld || !other._inWorld) {
            return;
        }
        if (auto* receiver = dynamic_cast<ITriggerReceiver2D*>(components[i])) {
            try {
                Call(*receiver, phase, other);
            } catch (...) {
                Log::Error(DescribeException(std::current_exception()));
            }
        }
    }
}

void Physics2DWorld::Register(Collider2D& collider) {
    if (collider._inWorld) {
        return;
    }
    collider._inWorld = true;
    // A collider of order 3 joining 1, 4 and 6 goes between 1 and 4, so one that comes back later
    // returns to its place by age.
    const auto at = std::lower_bound(_colliders.begin(), _colliders.end(), &collider,
                                     [](const Collider2D* a, const Collider2D* b) {
                                         return a->creationOrder() < b->creationOrder();
                                     });
    _colliders.insert(at, &collider);
}

void Physics2DWorld::Unregister(Collider2D& collider) {
    if (!collider._inWorld) {
        return;
    }
    collider._inWorld = false;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &collider), _colliders.end());
    _contacts.Forget(collider.creationOrder());
}

void Physics2DWorld::OnObjectReleased(Object& object) {
    if (auto* collider = dynamic_cast<Collider2D*>(&object)) {
        Unregister(*collider);
    }
}

void Physics2DWorld::OnReset() {
    for (Collider2D* collider : _colliders) {
        // Without this, Register would take the collider for one already listed and return early.
        collider->_inWorld = false;
    }
    _colliders.clear();
    _shapes.clear();
    _found.clear();
    _contacts.Clear();
}

void Physics2DWorld::IgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        Log::Error("IgnoreLayerCollision (2D): layer numbers must be between 0 and 31 (got " + std::to_string(layerA) +
                   " and " + std::to_string(layerB) + ").");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    // The table is symmetric: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5, so
    // LayersCollide may be asked in either order.
    _ignoredLayers[a] = ignore ? (_ignoredLayers[a] | (1u << b)) : (_ignoredLayers[a] & ~(1u << b));
    _ignoredLayers[b] = ignore ? (_ignoredLayers[b] | (1u << a)) : (_ignoredLayers[b] & ~(1u << a));
}

bool Physics2DWorld::GetIgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB) const {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        return false;
    }
    return !LayersCollide(layerA, layerB);
}

bool Physics2DWorld::LayersCollide(std::int32_t a, std::int32_t b) const {
    // Both numbers must already be in 0..31: a is used as an index and b as a shift count.
    return (_ignoredLayers[static_cast<std::size_t>(a)] & (1u << static_cast<std::uint32_t>(b))) == 0;
}

bool Physics2DWorld::PassesFilter(const Collider2D& collider, std::int32_t layerMask) const {
    return (LayerMask::Bit(UsableLayer(collider.gameObject().layer())) & layerMask) != 0 &&
           (_queriesHitTriggers || !collider.isTrigger());
}

std::span<Collider2D* const> Physics2DWorld::OverlapCircle(Vector2 center, float radius, std::int32_t layerMask) {
    const ColliderShape2D circle = ColliderShape2D::Circle(center, radius);
    // The buffer is reused between queries, so the span returned by an earlier call must not be
    // read after this point.
    _found.clear();
    for (Collider2D* collider : _colliders) {
        if (PassesFilter(*collider, layerMask) && ColliderShape2D::Overlap(circle, collider->worldShape())) {
            _found.push_back(collider);
        }
    }
    return _found;
}

Collider2D* Physics2DWorld::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    for (Collider2D* collider : _colliders) {
        // Returning at the first match is enough for the creation order rule, since the list is
        // sorted that way.
        if (PassesFilter(*collider, layerMask) && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

} // namespace Engine
