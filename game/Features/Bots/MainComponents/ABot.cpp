/*
 * Implements the bot root as a hub: Initialize gives the parts their owner, and later calls such
 * as damage, effects and death are passed on to whichever part is present. Damage goes to the
 * stats component, which calls back into ReportDeath when the bot dies; from there the effects and
 * then the death component take over.
 */
#include "Features/Bots/MainComponents/ABot.h"

#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::MainComponents {

void ABot::Construct(std::shared_ptr<IEventBus> eventBus) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

void ABot::Initialize(Engine::Transform* bulletsContainer) {
    // Unlike the template's parts, this one is looked up on the bot, and before the wiring below
    // starts.
    _animationsComponent = GetComponent<VisualComponents::ABotAnimationsComponent>();
    if (auto* predictor = _positionPredictor.TryGet()) {
        predictor->Initialize(this);
    }
    if (auto* finder = _findTargetComponent.TryGet()) {
        finder->Initialize(this);
    }
    if (auto* attack = _attackComponent.TryGet()) {
        attack->Initialize(this);
    }
    if (auto* effects = _effectManager.TryGet()) {
        effects->Initialize(this);
    }
    if (auto* stats = _botStatsComponent.TryGet()) {
        stats->Initialize(this);
    }
    if (auto* movement = _movementComponent.TryGet()) {
        movement->Initialize(this);
    }
    if (auto* death = _deathComponent.TryGet()) {
        death->Initialize(this);
    }
    // Stored last, so a part cannot read the container from the bot during its own Initialize.
    _bulletsContainer = bulletsContainer;
}

Engine::Vector3 ABot::Position() const {
    return transform().position();
}

bool ABot::IsAlive() const {
    const auto* stats = _botStatsComponent.TryGet();
    // A bot without stats has nothing that could report death and counts as alive.
    return stats == nullptr || !stats->IsDead();
}

void ABot::TakeDamage(float damage) {
    if (auto* animations = _animationsComponent.TryGet()) {
        animations->PlayHitAnimation();
    }
    if (auto* stats = _botStatsComponent.TryGet()) {
        stats->TakeDamage(damage);
    }
}

void ABot::AddEffect(DamageEffect damageEffect) {
    if (auto* effects = _effectManager.TryGet()) {
        effects->ApplyEffect(damageEffect);
    }
}

bool ABot::HasEffect(const std::string& effectId) const {
    const auto* effects = _effectManager.TryGet();
    return effects != nullptr && effects->HasEffect(effectId);
}

void ABot::ReportDeath() {
    if (auto* effects = _effectManager.TryGet()) {
        effects->ReportDeath();
    }
    if (auto* death = _deathComponent.TryGet()) {
        death->ReportDeath();
    }
}

} // namespace Features::Bots::MainComponents
