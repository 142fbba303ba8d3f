#pragma once
#include "Features/Bots/RotationComponents/ABotRotationComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::Bots::RotationComponents {

/// Faces a flat sprite right or left by the sign of its local x scale; y and z stay.
class BotRotationComponent2D final : public ABotRotationComponent {
public:
    using ABotRotationComponent::UpdateRotationToDirection;

    void UpdateRotationToDirection(bool isRight) override;

    /// For bots built in code; content sets it through the template.
    void SetRotationObject(Engine::Ref<Engine::Transform> rotationObject) { _rotationObject = rotationObject; }

    static void Describe(Engine::FieldList<BotRotationComponent2D>& fields) {
        fields.Field("_rotationObject", &BotRotationComponent2D::_rotationObject);
    }

private:
    Engine::Ref<Engine::Transform> _rotationObject;
};

} // namespace Features::Bots::RotationComponents
