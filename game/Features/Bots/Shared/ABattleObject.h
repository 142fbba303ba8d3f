#pragma once
// The base of everything that can be hit in battle (bots and the main point). Towers,
// projectiles and bots find, filter and damage each other only through it.
#include <memory>
#include <string>

#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bots/Shared/IDamageble.h"
#include "Features/Bots/Shared/Team.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::Shared {

class ABattleObject : public Engine::Behaviour, public IDamageble {
public:
    using DamageEffect = std::shared_ptr<const Bullets::Effects::DamageContinuousEffect>;

    /// Set in the template; no part of the game changes it later.
    Shared::Team Team() const { return _team; }
    /// For objects built in code; content sets the team through the template.
    void SetTeam(Shared::Team team) { _team = team; }

    /// World position.
    virtual Engine::Vector3 Position() const = 0;
    /// Whether the object still counts as a living target.
    virtual bool IsAlive() const = 0;
    void TakeDamage(float damage) override = 0;
    /// Healing has no effect unless the object says otherwise.
    virtual void Heal(float healAmount);
    /// Applies an effect over time; an absent effect is ignored.
    virtual void AddEffect(DamageEffect damageEffect) = 0;
    virtual bool HasEffect(const std::string& effectId) const = 0;

    /// True when `other` exists and fights on another team.
    bool IsEnemy(const Engine::Ref<ABattleObject>& other) const;
    bool IsEnemy(Shared::Team otherTeam) const;
    Shared::Team GetEnemyTeam() const;
    /// The test every target choice uses: `other` exists, is alive and is an enemy.
    bool IsValidTarget(const Engine::Ref<ABattleObject>& other) const;

    static void Describe(Engine::FieldList<ABattleObject>& fields) { fields.Field("_team", &ABattleObject::_team); }

protected:
    ABattleObject() = default;

private:
    Shared::Team _team = Shared::Team::PlayerTeam;
};

} // namespace Features::Bots::Shared
