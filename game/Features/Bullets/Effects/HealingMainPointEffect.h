#pragma once
#include "Features/Bullets/Effects/AEffect.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bullets::Effects {

/// Gives the main point back a share of the damage a hit dealt (three times the share when the
/// hit killed its target). A share of 0 or below is never added to a projectile.
class HealingMainPointEffect final : public AEffect {
  public:
    HealingMainPointEffect() = default;
    explicit HealingMainPointEffect(float healPercentageFromDamage)
        : _healPercentageFromDamage(healPercentageFromDamage) {}

    /// Fraction of the damage (0.15 heals 15 %); authored as at least 0.
    float HealPercentageFromDamage() const { return _healPercentageFromDamage; }

    static void Describe(Engine::FieldList<HealingMainPointEffect>& fields) {
        fields.Inherit<AEffect>().Field("_healPercentageFromDamage",
                                        &HealingMainPointEffect::_healPercentageFromDamage);
    }

  private:
    float _healPercentageFromDamage = 0.15f;
};

} // namespace Features::Bullets::Effects
