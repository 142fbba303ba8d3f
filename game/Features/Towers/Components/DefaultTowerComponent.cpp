/*
 * Connects finder and attack: the finder only says whether a current target exists, and the attack
 * does the rest.
 */
#include "Features/Towers/Components/DefaultTowerComponent.h"

#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"

namespace Features::Towers::Components {

void DefaultTowerComponent::Update() {
    if (!IsInitialized()) {
        return;
    }
    // Either lookup can come back null, and then the frame passes without an attack.
    ATowerAttackComponent* attack = AttackComponent().TryGet();
    const ATowerFindEnemyComponent* finder = FindEnemyComponent().TryGet();
    if (attack && finder && finder->AnyTarget()) {
        attack->AttackAllTargets();
    }
}

} // namespace Features::Towers::Components
