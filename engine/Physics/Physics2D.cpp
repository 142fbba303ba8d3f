/*
 * Forwards the static 2D calls to the single Physics2DWorld held by the Runtime, which owns the
 * colliders, the layer settings and the list of found colliders. Nothing is stored here, so a
 * setting made through one call is seen by the next query. The circle queries copy the world's
 * result before handing it on.
 */
#include "engine/Physics/Physics2D.h"

#include <algorithm>

#include "engine/Physics/Physics2DWorld.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {
Physics2DWorld& World() { return Runtime::Instance().System<Physics2DWorld>(); }
} // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::int32_t layerMask) {
    const auto found = World().OverlapCircle(point, radius, layerMask);
    // Copied out because the world's span is valid only until its next query.
    return {found.begin(), found.end()};
}

std::int32_t Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                              std::int32_t layerMask) {
    const auto found = World().OverlapCircle(point, radius, layerMask);
    // With 5 found and 3 slots, the first 3 are copied and 3 is returned.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<std::int32_t>(count);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    return World().OverlapPoint(point, layerMask);
}

void Physics2D::IgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics2D::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

} // namespace Engine
