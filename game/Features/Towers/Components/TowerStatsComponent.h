#pragma once
// The modifiers and effects a tower gathered from its ingredient. It lives on the tower base,
// so it survives tower upgrades; only ingredient changes touch it. The entries are the
// ingredient's own shared objects: removal takes out the first occurrence of that very object.
#include "Features/Bullets/Effects/AEffect.h"
#include "Features/Towers/Stats/CritDamageModifier.h"
#include "Features/Towers/Stats/StatType.h"
#include "Features/Towers/Stats/TowerStatModifier.h"
#include "engine/Objects/Behaviour.h"

namespace Features::Towers::Components {

class TowerStatsComponent final : public Engine::Behaviour {
  public:
    const Stats::TowerStatModifierList& AppliedModifiers() const { return _appliedModifiers; }
    const Stats::CritDamageModifierList& AppliedCritDamageModifiers() const { return _appliedCritDamageModifiers; }
    /// The ingredient's continuous, explosion and healing effects, in the order they were added.
    const Bullets::Effects::EffectList& Effects() const { return _effects; }

    /// Appends; an absent entry is ignored.
    void AddModifier(Stats::TowerStatModifierPtr modifier);
    void AddCritDamageModifier(Stats::CritDamageModifierPtr modifier);
    void AddEffect(Bullets::Effects::EffectPtr effect);
    /// Removes the first occurrence of that very object; nothing when it is not there.
    void RemoveModifier(const Stats::TowerStatModifierPtr& modifier);
    void RemoveCritDamageModifier(const Stats::CritDamageModifierPtr& modifier);
    void RemoveEffect(const Bullets::Effects::EffectPtr& effect);

    /// A new list of the effects that take part in volley number `shotNumber`, in order.
    Bullets::Effects::EffectList GetAllEffects(int shotNumber) const;

    /// The stat calculation with this component's lists.
    float CalcFinalStat(float baseStat, Stats::StatType statType) const;

  private:
    Stats::TowerStatModifierList _appliedModifiers;
    Stats::CritDamageModifierList _appliedCritDamageModifiers;
    Bullets::Effects::EffectList _effects;
};

} // namespace Features::Towers::Components
