#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Components::Rotation {

/// Sets its object's world rotation to identity at start, and every frame while `_needUpdate`.
class KeepRotationComponent final : public Engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

    void SetNeedUpdate(bool needUpdate) { _needUpdate = needUpdate; }

    static void Describe(Engine::FieldList<KeepRotationComponent>& fields) {
        fields.Field("_needUpdate", &KeepRotationComponent::_needUpdate);
    }

  private:
    bool _needUpdate = false;
};

} // namespace Core::Components::Rotation
