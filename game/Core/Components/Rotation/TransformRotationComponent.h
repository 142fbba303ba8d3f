#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Components::Rotation {

/// Spins its object about its own axes on every physics step by `_rotation` degrees per second
/// times `_rotationSpeed`.
class TransformRotationComponent final : public Engine::Behaviour {
  public:
    void FixedUpdate() override;

    void SetRotation(Engine::Vector3 degreesPerSecond, float speed) {
        _rotation = degreesPerSecond;
        _rotationSpeed = speed;
    }

    static void Describe(Engine::FieldList<TransformRotationComponent>& fields) {
        fields.Field("_rotation", &TransformRotationComponent::_rotation)
            .Field("_rotationSpeed", &TransformRotationComponent::_rotationSpeed);
    }

  private:
    Engine::Vector3 _rotation;
    float _rotationSpeed = 5.0f;
};

} // namespace Core::Components::Rotation
