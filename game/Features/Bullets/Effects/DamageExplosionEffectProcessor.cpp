/*
 * Releases a projectile's explosions at a hit point. ApplyEffects decides whether this hit may
 * release them and then runs ApplyExplosionEffect for each held effect, which damages the enemies
 * in range, spawns the visual and hands over to ScatterShells. The last two are static and work
 * only from their arguments, so the projectile's own state is limited to the effect list and the
 * cache of targets already served.
 */
#include "Features/Bullets/Effects/DamageExplosionEffectProcessor.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Core/Utilities/CircularPlacement.h"
#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bullets/Components/AArtilleryShell.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Platform/Log.h"

#include <algorithm>
#include <utility>

namespace Features::Bullets::Effects {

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

bool DamageExplosionEffectProcessor::AlreadyReleasedFor(const Engine::Ref<Bots::Shared::ABattleObject>& target) const {
    return std::find(_targetCache.begin(), _targetCache.end(), target) != _targetCache.end();
}

void DamageExplosionEffectProcessor::ApplyEffects(Engine::Vector3 position, Bots::Shared::Team ownerTeam,
                                                  Engine::Transform* bulletsContainer,
                                                  const Engine::Ref<Bots::Shared::ABattleObject>& originalTarget) {
    // Checked before the cache is touched, so a hit made while no effects are held does not use up
    // the target's single release.
    if (_effects.empty()) {
        return;
    }
    if (originalTarget) {
        if (AlreadyReleasedFor(originalTarget)) {
            return;
        }
        // Recorded before anything explodes, so if an explosion leads back here for the same
        // target, that call returns early instead of releasing again.
        _targetCache.push_back(originalTarget);
    }
    // A snapshot: an explosion may end the projectile that owns this processor.
    const List effects = _effects;
    for (const Effect& effect : effects) {
        ApplyExplosionEffect(*effect, position, ownerTeam, bulletsContainer);
    }
}

void DamageExplosionEffectProcessor::ApplyExplosionEffect(const DamageExplosionEffect& effect, Engine::Vector3 position,
                                                          Bots::Shared::Team ownerTeam, Engine::Transform* bulletsContainer) {
    // The radius gates only the area damage. An effect with radius 0 still shows its visual and
    // scatters its shells.
    if (effect.ExplosionRadius() > 0.0f) {
        const auto continuousEffects = effect.GetDamageContinuousEffects();
        for (Engine::Collider* collider : Engine::Physics::OverlapSphere(position, effect.ExplosionRadius())) {
            Engine::Ref<Bots::Shared::ABattleObject> target =
                collider ? collider->gameObject().GetComponent<Bots::Shared::ABattleObject>() : nullptr;
            // Skips colliders that belong to no battle object, the owner's own team, and objects
            // already dead, which may still have a collider in the sphere.
            if (!target || target->Team() == ownerTeam || !target->IsAlive()) {
                continue;
            }
            target->TakeDamage(effect.ExplosionDamageInRadius());
            for (const auto& continuous : continuousEffects) {
                // TakeDamage or an earlier effect may have ended the target, so the reference is
                // resolved again before each effect rather than once for the whole list.
                if (Bots::Shared::ABattleObject* object = target.TryGet()) {
                    object->AddEffect(continuous);
                }
            }
        }
    }
    if (effect.ExplosionVisualPrefab()) {
        Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(effect.ExplosionVisualPrefab(), position,
                                                                 Engine::Quaternion::identity(), bulletsContainer);
    }
    ScatterShells(effect, position, ownerTeam, bulletsContainer);
}

void DamageExplosionEffectProcessor::ScatterShells(const DamageExplosionEffect& effect, Engine::Vector3 position,
                                                   Bots::Shared::Team ownerTeam, Engine::Transform* bulletsContainer) {
    using Components::AArtilleryShell;
    if (!effect.ArtilleryShellPrefab() || effect.ShellsCount() < 1) {
        return;
    }
    const std::vector<Engine::Vector3> points = Core::Utilities::CircularPlacement::GetRandomCircularPositions(
        position, effect.ShellsCount(), effect.ShellScatterDistanceMin(), effect.ShellScatterDistanceMax(),
        effect.MaxAngleDeviation());
    // Fetched once, so the shells of this burst all carry the same shared effect objects.
    const auto continuousEffects = effect.GetDamageContinuousEffects();
    for (const Engine::Vector3& point : points) {
        Engine::GameObject* copy = Engine::Instantiate(effect.ArtilleryShellPrefab().Get(), position,
                                                       Engine::Quaternion::identity(), bulletsContainer);
        auto* shell = copy ? copy->GetComponent<AArtilleryShell>() : nullptr;
        if (!shell) {
            // Leaves the whole burst rather than trying the next point: the remaining shells would
            // come from the same template, so this gives one warning instead of one per shell.
            Engine::Log::Warning("DamageExplosionEffectProcessor: the shell template " +
                                 effect.ArtilleryShellPrefab().Get().name() + " has no artillery shell");
            if (copy) {
                Engine::Object::Destroy(copy);
            }
            return;
        }
        const Engine::Vector3 offset = point - position;
        const float length = offset.magnitude();
        // Unit vector towards the landing point: an offset of (3, 0, 4) has length 5 and gives
        // (0.6, 0, 0.8). A point practically on top of the start gets a zero direction, which
        // avoids dividing by a length near 0.
        const Engine::Vector3 direction =
            length > Engine::Vector3::kEpsilon ? offset / length : Engine::Vector3::zero();
        shell->InitializeArtilleryShell(effect.DamagePerShell(), ownerTeam, direction, bulletsContainer, position,
                                        point, effect.Speed(), {}, {}, 0.0f, effect.ExplosionPerShellRadius(),
                                        effect.ArcsDuringFlightCount());
        shell->AddEffects(continuousEffects);
        // Written as a negated comparison so that a NaN speed also counts as not moving and gets
        // the timed removal.
        if (!(effect.Speed() > 0.0f)) {
            Engine::Object::Destroy(copy, Components::ABullet::LIFE_TIME);
        }
    }
}

} // namespace Features::Bullets::Effects
