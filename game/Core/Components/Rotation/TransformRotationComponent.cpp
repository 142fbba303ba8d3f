/*
 * Scales the turn by the fixed step's length, so 10 degrees at speed 5 with a 0.02 second step
 * turns 1 degree per step.
 */
#include "Core/Components/Rotation/TransformRotationComponent.h"

#include "engine/Objects/Transform.h"
#include "engine/Time/Time.h"

namespace Core::Components::Rotation {

void TransformRotationComponent::FixedUpdate() {
    transform().Rotate(_rotation * _rotationSpeed * Engine::Time::fixedDeltaTime(), Engine::Space::Self);
}

} // namespace Core::Components::Rotation
