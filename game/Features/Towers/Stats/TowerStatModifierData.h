/*
 * Holds the stat, the kind of arithmetic and the amount that StatCalculator reads for one
 * modifier. A default-made object adds 0 to damage, so it has no effect.
 */
#pragma once
#include "Features/Towers/Stats/ModifierType.h"
#include "Features/Towers/Stats/StatType.h"
#include "engine/Assets/FieldList.h"

namespace Features::Towers::Stats {

/// Which stat a modifier changes, and how.
class TowerStatModifierData {
  public:
    TowerStatModifierData() = default;
    TowerStatModifierData(Stats::StatType statType, ModifierType type, float value)
        : _statType(statType), _type(type), _value(value) {}

    // This accessor hides the enum's name inside the class, hence the spelling Stats::StatType.
    Stats::StatType StatType() const { return _statType; }
    ModifierType Type() const { return _type; }
    float Value() const { return _value; }

    static void Describe(Engine::FieldList<TowerStatModifierData>& fields) {
        fields.Field("_statType", &TowerStatModifierData::_statType)
            .Field("_type", &TowerStatModifierData::_type)
            .Field("_value", &TowerStatModifierData::_value);
    }

  private:
    Stats::StatType _statType = Stats::StatType::Damage;
    ModifierType _type = ModifierType::Additive;
    // Read according to _type: 0.25 adds 0.25, multiplies by 0.25 or multiplies by 1.25.
    float _value = 0.0f;
};

} // namespace Features::Towers::Stats
