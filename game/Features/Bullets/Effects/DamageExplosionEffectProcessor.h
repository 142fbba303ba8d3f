#pragma once
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/Shared/Team.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <memory>
#include <vector>

namespace Features::Bullets::Effects {

/// The explosions one projectile releases where it hits. Each target releases them at most
/// once however often the projectile hits it; a release without a target (an area hit) goes
/// off every time.
class DamageExplosionEffectProcessor {
  public:
    using Effect = std::shared_ptr<const DamageExplosionEffect>;
    using List = std::vector<Effect>;

    /// An absent effect is ignored.
    void AddEffect(Effect effect);
    void AddEffects(const List& effects);
    bool HasEffects() const { return !_effects.empty(); }
    const List& Effects() const { return _effects; }

    void ApplyEffects(Engine::Vector3 position, Bots::Shared::Team ownerTeam, Engine::Transform* bulletsContainer,
                      const Engine::Ref<Bots::Shared::ABattleObject>& originalTarget);

    /// Flat damage and the effect's continuous effects to every live enemy of `ownerTeam`
    /// whose collider touches the sphere (the hit target included), then the visual, then the
    /// effect's artillery shells scattered from `position` (see ScatterShells).
    static void ApplyExplosionEffect(const DamageExplosionEffect& effect, Engine::Vector3 position,
                                     Bots::Shared::Team ownerTeam, Engine::Transform* bulletsContainer);

    /// ShellsCount shells from `position` to random points around it in the ground plane,
    /// each with the effect's damage, speed, radius, arcs and continuous effects, and no
    /// explosion or healing effects (so they scatter nothing further). Nothing without a
    /// template or with a count below 1. A template that is not an artillery shell is
    /// destroyed again with a warning; a shell whose speed is not above 0 never arrives and is
    /// removed after the shells' lifetime instead of staying for good.
    static void ScatterShells(const DamageExplosionEffect& effect, Engine::Vector3 position, Bots::Shared::Team ownerTeam,
                              Engine::Transform* bulletsContainer);

  private:
    bool AlreadyReleasedFor(const Engine::Ref<Bots::Shared::ABattleObject>& target) const;

    List _effects;
    // Grows with every new target and is never emptied.
    std::vector<Engine::Ref<Bots::Shared::ABattleObject>> _targetCache;
};

} // namespace Features::Bullets::Effects
