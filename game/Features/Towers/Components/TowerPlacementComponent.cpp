/*
 * Answers where a tower is to be built, reading the transform on each call, so a moved marker
 * counts at once.
 */
#include "Features/Towers/Components/TowerPlacementComponent.h"

namespace Features::Towers::Components {

Engine::Vector3 TowerPlacementComponent::TowerPlacementPosition() const {
    if (const Engine::Transform* marker = _towerPlacementPosition.TryGet()) {
        return marker->position();
    }
    return transform().position();
}

} // namespace Features::Towers::Components
