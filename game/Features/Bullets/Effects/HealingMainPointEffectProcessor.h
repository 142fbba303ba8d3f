#pragma once
#include "Features/Bullets/Effects/HealingMainPointEffect.h"

#include <memory>
#include <vector>

namespace Features::MainPoints {
class AMainPoint;
}

namespace Features::Bullets::Effects {

/// Heals the scene's main point by a share of the damage each hit of one projectile dealt.
class HealingMainPointEffectProcessor {
  public:
    using Effect = std::shared_ptr<const HealingMainPointEffect>;
    using List = std::vector<Effect>;

    /// Kept only when present with a share above 0.
    void AddEffect(Effect effect);
    void AddEffects(const List& effects);
    bool HasEffects() const { return !_effects.empty(); }
    const List& Effects() const { return _effects; }

    /// Each share × damage, for damage above 0, when a main point exists.
    void ApplyEffects(float damage) const { Heal(damage, 1.0f); }
    /// The same twice over: the extra healing of a killing hit.
    void ApplyDoubleHealEffects(float damage) const { Heal(damage, 2.0f); }

    /// The first main point in the scene; nullptr when there is none.
    static MainPoints::AMainPoint* TryFindMainPoint();

  private:
    void Heal(float damage, float factor) const;

    List _effects;
};

} // namespace Features::Bullets::Effects
