/*
 * Overwrites the transform's rotation instead of adding to it, so a turn made by other code lasts
 * only until the next write here.
 */
#include "Core/Components/Rotation/KeepRotationComponent.h"

#include "engine/Objects/Transform.h"

namespace Core::Components::Rotation {

void KeepRotationComponent::Start() { transform().SetRotation(Engine::Quaternion::identity()); }

void KeepRotationComponent::Update() {
    if (_needUpdate) {
        transform().SetRotation(Engine::Quaternion::identity());
    }
}

} // namespace Core::Components::Rotation
