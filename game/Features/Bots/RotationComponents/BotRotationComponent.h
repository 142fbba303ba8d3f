#pragma once
// Turns a transform about the vertical axis towards a direction, by at most the rotation speed
// x delta time degrees per call. Height is ignored: the direction is flattened to the ground
// plane first. A direction shorter than 0.1 units, or one that points straight up or down
// (nothing left once flattened), keeps the current facing.
#include "Features/Bots/RotationComponents/ABotRotationComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::Bots::RotationComponents {

class BotRotationComponent final : public ABotRotationComponent {
public:
    using ABotRotationComponent::UpdateRotationToDirection;

    /// Squared length at or below which a direction is ignored.
    static constexpr float _rotationThreshold = 0.01f;

    void UpdateRotationToDirection(Engine::Vector3 direction) override;
    /// Towards `targetPosition` as seen from the rotation object.
    void UpdateRotationToPosition(Engine::Vector3 targetPosition) override;
    void UpdateRotationToTarget(const Engine::Transform* target) override;

    /// For bots built in code; content sets these through the template.
    void SetRotationObject(Engine::Ref<Engine::Transform> rotationObject) { _rotationObject = rotationObject; }
    /// Degrees per second.
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

    static void Describe(Engine::FieldList<BotRotationComponent>& fields) {
        fields.Field("_rotationObject", &BotRotationComponent::_rotationObject)
            .Field("_rotationSpeed", &BotRotationComponent::_rotationSpeed);
    }

private:
    Engine::Ref<Engine::Transform> _rotationObject;
    float _rotationSpeed = 360.0f;
};

} // namespace Features::Bots::RotationComponents
