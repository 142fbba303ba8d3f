/*
 * Decides enemies by comparing teams, and valid targets by also requiring that the other object
 * exists and is alive.
 */
#include "Features/Bots/Shared/ABattleObject.h"

namespace Features::Bots::Shared {

void ABattleObject::Heal(float) {}

bool ABattleObject::IsEnemy(const Engine::Ref<ABattleObject>& other) const {
    const ABattleObject* object = other.TryGet();
    return object != nullptr && object->Team() != _team;
}

bool ABattleObject::IsEnemy(Shared::Team otherTeam) const {
    return otherTeam != _team;
}

// Narrower than IsEnemy: for BotTeam_2 this gives BotTeam_1, although IsEnemy accepts PlayerTeam
// as well.
Shared::Team ABattleObject::GetEnemyTeam() const {
    return EnemyTeamOf(_team);
}

bool ABattleObject::IsValidTarget(const Engine::Ref<ABattleObject>& other) const {
    const ABattleObject* object = other.TryGet();
    return object != nullptr && object->IsAlive() && IsEnemy(other);
}

} // namespace Features::Bots::Shared
