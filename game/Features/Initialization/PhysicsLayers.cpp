/*
 * Names the range layer and stops range triggers from generating contacts with one another; other
 * layer pairs keep their settings.
 */
#include "Features/Initialization/PhysicsLayers.h"

#include "engine/Physics/LayerMask.h"
#include "engine/Physics/Physics.h"

namespace Features::Initialization {

void ApplyPhysicsLayers() {
    Engine::LayerMask::SetLayerName(RangesLayer, RangesLayerName);
    Engine::Physics::IgnoreLayerCollision(RangesLayer, RangesLayer, true);
}

} // namespace Features::Initialization
