#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::Towers::Components {

/// One place of a level where a tower can be built.
class TowerPlacementComponent final : public Engine::Behaviour {
  public:
    /// The marker transform's world position, or this component's own when it is not set.
    Engine::Vector3 TowerPlacementPosition() const;

    void SetTowerPlacementPosition(Engine::Ref<Engine::Transform> position) { _towerPlacementPosition = position; }

    static void Describe(Engine::FieldList<TowerPlacementComponent>& fields) {
        fields.Field("_towerPlacementPosition", &TowerPlacementComponent::_towerPlacementPosition);
    }

  private:
    Engine::Ref<Engine::Transform> _towerPlacementPosition;
};

} // namespace Features::Towers::Components
