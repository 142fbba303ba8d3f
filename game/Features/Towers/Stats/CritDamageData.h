#pragma once
#include "engine/Assets/FieldList.h"

#include <string>

namespace Features::Towers::Stats {

class CritDamageModifier;

/// A chance to multiply a projectile's damage.
class CritDamageData {
  public:
    CritDamageData() = default;
    CritDamageData(float critChance, float critMultiplier) : _critChance(critChance), _critMultiplier(critMultiplier) {}

    /// Probability (0..1) that one roll hits.
    float CritChance() const { return _critChance; }
    /// Factor applied to the damage on a hit (at least 1 as authored).
    float CritMultiplier() const { return _critMultiplier; }
    CritDamageModifier ToCritDamageModifier(std::string source) const;

    static void Describe(Engine::FieldList<CritDamageData>& fields) {
        fields.Field("_critChance", &CritDamageData::_critChance)
            .Field("_critMultiplier", &CritDamageData::_critMultiplier);
    }

  private:
    float _critChance = 0.0f;
    float _critMultiplier = 1.5f;
};

} // namespace Features::Towers::Stats
