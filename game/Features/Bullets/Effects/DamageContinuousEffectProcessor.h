#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <vector>

namespace Features::Bullets::Effects {

/// The continuous effects one projectile puts on every target it hits, in arrival order.
class DamageContinuousEffectProcessor {
  public:
    using Effect = std::shared_ptr<const DamageContinuousEffect>;
    using List = std::vector<Effect>;

    /// An absent effect is ignored.
    void AddEffect(Effect effect);
    void AddEffects(const List& effects);

    /// A new list of the effects held.
    List Effects() const { return _effects; }
    const List& EffectsView() const { return _effects; }
    bool HasEffects() const { return !_effects.empty(); }

    /// Puts every effect, in order, on `target` when it is a live object.
    void ApplyEffects(const Engine::Ref<Bots::Shared::ABattleObject>& target) const;

  private:
    List _effects;
};

} // namespace Features::Bullets::Effects
