#pragma once
// The 2D world: 2D colliders in the X-Y plane, their trigger contacts and queries.
//
// 2D colliders are few (the game uses them in a handful of places), so the world keeps them in
// a list in creation order and tests all pairs at each fixed step, and queries scan the list:
// no broad phase. Areas are read from the transforms at each use, so they are never stale.
// Trigger contacts follow the 3D rules: a pair is a contact when at least one is a trigger,
// both are on different objects and their layers collide; begin/stay/end messages are
// gathered in the step, dispatched after it, and a collider leaving the world ends nothing.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Physics/ColliderShape2D.h"
#include "engine/Physics/ContactTracker.h"
#include "engine/Runtime/EngineSystem.h"

namespace Engine {

class Collider2D;

class Physics2DWorld final : public IEngineSystem {
public:
    void Step(FramePhase phase) override;
    void OnObjectReleased(Object& object) override;
    void OnReset() override;

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);

    /// Layers outside 0..31 are refused with an error.
    void IgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB, bool ignore);
    bool GetIgnoreLayerCollision(std::int32_t layerA, std::int32_t layerB) const;
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    /// Colliders whose area touches the circle, in creation order (valid until the next query).
    std::span<Collider2D* const> OverlapCircle(Vector2 center, float radius, std::int32_t layerMask);
    /// The first collider, in creation order, whose area holds the point; nullptr when none.
    Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask);

    std::uint64_t stepCount() const { return _stepCount; }

private:
    bool PassesFilter(const Collider2D& collider, std::int32_t layerMask) const;
    bool LayersCollide(std::int32_t a, std::int32_t b) const;
    void Deliver(ContactPhase phase, Collider2D& self, Collider2D& other);

    std::vector<Collider2D*> _colliders; // in creation order
    std::vector<ColliderShape2D> _shapes;
    std::vector<Collider2D*> _found;
    ContactTracker<Collider2D> _contacts;
    std::array<std::uint32_t, 32> _ignoredLayers{};
    std::uint64_t _stepCount = 0;
    bool _queriesHitTriggers = true;
};

} // namespace Engine
