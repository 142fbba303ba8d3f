#pragma once
// Physics2D: queries and settings of the 2D world (the X-Y plane). Results come in collider
// creation order; triggers are included unless queriesHitTriggers is turned off.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math/Vector2.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr std::int32_t AllLayers = ~0;

    /// Every collider whose area touches the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, std::int32_t layerMask = AllLayers);
    /// The same into the caller's buffer; returns how many slots were filled.
    static std::int32_t OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                              std::int32_t layerMask = AllLayers);
    /// The first collider (in creation order) whose area holds the point, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = AllLayers);

    static void IgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(std::int32_t layer1, std::int32_t layer2);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

} // namespace Engine
