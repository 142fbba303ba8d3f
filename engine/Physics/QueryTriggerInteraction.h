#pragma once
namespace Engine {

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, ///< as Physics::queriesHitTriggers says (true unless changed)
    Ignore,    ///< solid colliders only
    Collide,   ///< triggers too
};

} // namespace Engine
