#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Components::Rotation {

/// Holds its object at a fixed world rotation (Euler degrees) every frame after it was enabled.
class KeepGlobalRotationComponent final : public Engine::Behaviour {
  public:
    void OnEnable() override;
    void Update() override;

    void SetGlobalRotation(Engine::Vector3 eulerDegrees) { _globalRotation = eulerDegrees; }

    static void Describe(Engine::FieldList<KeepGlobalRotationComponent>& fields) {
        fields.Field("_globalRotation", &KeepGlobalRotationComponent::_globalRotation);
    }

  private:
    Engine::Vector3 _globalRotation;
    Engine::Quaternion _eulerRotation;
    bool _isInitialized = false;
};

} // namespace Core::Components::Rotation
