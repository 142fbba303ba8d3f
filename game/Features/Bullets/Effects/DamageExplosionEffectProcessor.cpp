#include "Features/Bullets/Effects/DamageExplosionEffectProcessor.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <utility>

namespace Features::Bots::Bullets::Effects {

void DamageExplosionEffectProcessor::AddEffect(Effect effect) {
    if (effect) {
        _effects.push_back(std::move(effect));
    }
}

void DamageExplosionEffectProcessor::AddEffects(const List& effects) {
    for (const Effect& effect : effects) {
        AddEffect(effect);
    }
}

bool DamageExplosionEffectProcessor::AlreadyReleasedFor(const Engine::Ref<Shared::ABattleObject>& target) const {
    return std::find(_targetCache.begin(), _targetCache.end(), target) != _targetCache.end();
}

void DamageExplosionEffectProcessor::ApplyEffects(Engine::Vector3 position, Shared::Team ownerTeam,
                                                  Engine::Transform* bulletsContainer,
                                                  const Engine::Ref<Shared::ABattleObject>& originalTarget) {
    if (_effects.empty()) {
        return;
    }
    if (originalTarget) {
        if (AlreadyReleasedFor(originalTarget)) {
            return;
        }
        _targetCache.push_back(originalTarget);
    }
    // A snapshot: an explosion may end the projectile that owns this processor.
    const List effects = _effects;
    for (const Effect& effect : effects) {
        ApplyExplosionEffect(*effect, position, ownerTeam, bulletsContainer);
    }
}

void DamageExplosionEffectProcessor::ApplyExplosionEffect(const DamageExplosionEffect& effect, Engine::Vector3 position,
                                                          Shared::Team ownerTeam, Engine::Transform* bulletsContainer) {
    if (effect.ExplosionRadius() > 0.0f) {
        const auto continuousEffects = effect.GetDamageContinuousEffects();
        for (Engine::Collider* collider : Engine::Physics::OverlapSphere(position, effect.ExplosionRadius())) {
            Engine::Ref<Shared::ABattleObject> target =
                collider ? collider->gameObject().GetComponent<Shared::ABattleObject>() : nullptr;
            if (!target || target->Team() == ownerTeam || !target->IsAlive()) {
                continue;
            }
            target->TakeDamage(effect.ExplosionDamageInRadius());
            for (const auto& continuous : continuousEffects) {
                if (Shared::ABattleObject* object = target.TryGet()) {
                    object->AddEffect(continuous);
                }
            }
        }
    }
    if (effect.ExplosionVisualPrefab()) {
        Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(effect.ExplosionVisualPrefab(), position,
                                                                 Engine::Quaternion::identity(), bulletsContainer);
    }
}

} // namespace Features::Bots::Bullets::Effects
