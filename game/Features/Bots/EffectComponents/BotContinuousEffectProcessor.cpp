/*
 * Runs one lasting effect on one bot, from its visuals and tint through timed damage to the
 * explosions at the bot's death. Construction shows the effect, Update counts down and deals
 * damage, and Cleanup takes the visuals away again. The owner is held through a reference that can
 * turn empty, so each step looks it up anew. Without effect data the processor counts as finished
 * from the start.
 */
#include "Features/Bots/EffectComponents/BotContinuousEffectProcessor.h"

#include <utility>

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bullets/Effects/DamageExplosionEffectProcessor.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"

namespace Features::Bots::EffectComponents {

// Members are initialized in declaration order, so the effect has to be declared ahead of the
// remaining time that reads it. The parameter has been moved from by then, which is why the body
// uses the member.
BotContinuousEffectProcessor::BotContinuousEffectProcessor(DamageEffect damageEffect, MainComponents::ABot* owner)
    : _damageEffect(std::move(damageEffect)), _owner(owner),
      _remainingTime(_damageEffect ? _damageEffect->Duration() : 0.0f) {
    if (!_damageEffect) {
        return;
    }
    // Must precede the tint, because it runs Cleanup, which puts the default color back.
    ResetVisual();
    if (owner != nullptr && _damageEffect->ChangeColorDuringEffect()) {
        if (auto* animations = owner->AnimationsComponent().TryGet()) {
            animations->SetRenderersColor(_damageEffect->ColorDuringEffect());
        }
    }
    // The start particle is not remembered, so Cleanup removes only the lasting visual and leaves
    // this one alone.
    SpawnOnOwner(_damageEffect->ParticleOnEffectStartPrefab());
}

std::string BotContinuousEffectProcessor::EffectId() const {
    return _damageEffect ? _damageEffect->EffectStringId() : std::string{};
}

bool BotContinuousEffectProcessor::IsFinished() const {
    const MainComponents::ABot* owner = _owner.TryGet();
    // The owner's absence or death ends the effect early, whatever time is left.
    return _remainingTime <= 0.0f || owner == nullptr || !owner->IsAlive();
}

void BotContinuousEffectProcessor::Update(float deltaTime) {
    if (IsFinished()) {
        return;
    }
    _remainingTime -= deltaTime;
    // An effect without damage or without a delay still runs its time; it just never hurts, as
    // with a pure slowdown.
    if (!_damageEffect || _damageEffect->DamageDelay() <= 0.0f || _damageEffect->Damage() <= 0.0f) {
        return;
    }
    _damageTimer += deltaTime;
    // With a delay of 0.5 and steps of 0.2, the timer reads 0.2, 0.4, 0.6 and then damage is
    // dealt. It restarts at 0, not at 0.1, and one update deals damage at most once. The update
    // that uses up the remaining time can still deal damage.
    if (_damageTimer >= _damageEffect->DamageDelay()) {
        _damageTimer = 0.0f;
        ApplyDamage();
    }
}

void BotContinuousEffectProcessor::ApplyDamage() {
    MainComponents::ABot* owner = _owner.TryGet();
    if (owner != nullptr && owner->IsAlive() && _damageEffect && _damageEffect->Damage() > 0.0f) {
        owner->TakeDamage(_damageEffect->Damage());
    }
}

void BotContinuousEffectProcessor::ReportDeath() {
    if (!_damageEffect) {
        return;
    }
    // Read from the effect held now, so after a refresh the explosions are those of the newer
    // effect.
    const auto explosions = _damageEffect->ExplosionEffectsOnEnemyDeath();
    MainComponents::ABot* owner = _owner.TryGet();
    if (explosions.empty() || owner == nullptr) {
        return;
    }
    // The explosions go off on behalf of the bot's enemies, so they hit the bot's own side.
    const Shared::Team enemyTeam = owner->GetEnemyTeam();
    Bullets::Effects::DamageExplosionEffectProcessor processor;
    processor.AddEffects(explosions);
    processor.ApplyEffects(owner->Position(), enemyTeam, owner->BulletsContainer().TryGet(),
                           Engine::Ref<Shared::ABattleObject>(owner));
}

void BotContinuousEffectProcessor::Cleanup() {
    MainComponents::ABot* owner = _owner.TryGet();
    if (owner != nullptr && _damageEffect && _damageEffect->ChangeColorDuringEffect()) {
        if (auto* animations = owner->AnimationsComponent().TryGet()) {
            animations->SetRenderersDefaultColor();
        }
    }
    if (Engine::GameObject* visual = _visualObject.TryGet()) {
        Engine::Object::Destroy(visual);
    }
    // Emptied so that a second Cleanup finds nothing to destroy.
    _visualObject.Reset();
}

void BotContinuousEffectProcessor::ResetEffectData(DamageEffect damageEffect) {
    if (!damageEffect) {
        return;
    }
    _damageEffect = std::move(damageEffect);
    // The time restarts and does not add up: an effect of 3 seconds with 1 left goes back to 3,
    // not to 4. The damage timer runs on, so a refresh does not postpone the next damage.
    _remainingTime = _damageEffect->Duration();
}

// Needs a set effect, which the constructor checks before it calls this. The old visual goes first
// so that only one is held at a time.
void BotContinuousEffectProcessor::ResetVisual() {
    Cleanup();
    _visualObject = SpawnOnOwner(_damageEffect->VisualEffectOnTargetPrefab());
}

Engine::GameObject* BotContinuousEffectProcessor::SpawnOnOwner(const Engine::PrefabRef<Engine::GameObject>& prefab) const {
    MainComponents::ABot* owner = _owner.TryGet();
    Engine::Prefab* templateObject = prefab.TryGet();
    if (owner == nullptr || templateObject == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object =
        Engine::Instantiate(*templateObject, owner->Position(), Engine::Quaternion::identity(), &owner->transform());
    if (object == nullptr) {
        return nullptr;
    }
    // Puts the object exactly on its parent, so it sits on the bot and moves along with it.
    object->transform().SetLocalPosition(Engine::Vector3::zero());
    Core::Services::Utils::SpawnParticlesUtil::SetSortingOrder(*object);
    return object;
}

} // namespace Features::Bots::EffectComponents
