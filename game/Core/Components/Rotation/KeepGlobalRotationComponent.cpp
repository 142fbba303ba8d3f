/*
 * OnEnable converts the Euler angles to a quaternion once, and Update writes that cached value
 * every frame without reading the angles again.
 */
#include "Core/Components/Rotation/KeepGlobalRotationComponent.h"

#include "engine/Objects/Transform.h"

namespace Core::Components::Rotation {

void KeepGlobalRotationComponent::OnEnable() {
    _eulerRotation = Engine::Quaternion::Euler(_globalRotation);
    _isInitialized = true;
}

void KeepGlobalRotationComponent::Update() {
    if (_isInitialized) {
        transform().SetRotation(_eulerRotation);
    }
}

} // namespace Core::Components::Rotation
