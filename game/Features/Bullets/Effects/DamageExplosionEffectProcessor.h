#pragma once
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/Shared/Team.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <memory>
#include <vector>

namespace Features::Bots::Bullets::Effects {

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

    void ApplyEffects(Engine::Vector3 position, Shared::Team ownerTeam, Engine::Transform* bulletsContainer,
                      const Engine::Ref<Shared::ABattleObject>& originalTarget);

    /// Flat damage and the effect's continuous effects to every live enemy of `ownerTeam`
    /// whose collider touches the sphere (the hit target included), then the visual. Shells are
    /// not scattered: that needs the artillery shell, which this build does not have yet.
    static void ApplyExplosionEffect(const DamageExplosionEffect& effect, Engine::Vector3 position,
                                     Shared::Team ownerTeam, Engine::Transform* bulletsContainer);

  private:
    bool AlreadyReleasedFor(const Engine::Ref<Shared::ABattleObject>& target) const;

    List _effects;
    // Grows with every new target and is never emptied.
    std::vector<Engine::Ref<Shared::ABattleObject>> _targetCache;
};

} // namespace Features::Bots::Bullets::Effects
