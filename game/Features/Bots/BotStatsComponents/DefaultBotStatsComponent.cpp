/*
 * Keeps a bot's health and runs its death. Damage enters through TakeDamage, which fills the
 * health if needed, subtracts, and then either refreshes the display or hands over to Die. Two
 * flags guard the death: one covers the time while the display is still being told, the other
 * marks the bot dead for good.
 */
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Events/GlobalEvents.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::BotStatsComponents {

namespace GlobalEvents = Features::Events::GlobalEvents;

void DefaultBotStatsComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

void DefaultBotStatsComponent::Start() {
    // Has no effect if a hit came first: with 10 health and an early hit of 3, the bot starts at 7
    // and the bar at 0.7.
    FillHealth();
    UpdateHealthDisplay();
}

void DefaultBotStatsComponent::TakeDamage(float damage) {
    if (_isDead || _isDying) {
        return;
    }
    FillHealth();
    _currentHealth -= damage;
    // The number is shown before the death check, so the killing hit is counted in the accumulated
    // damage that Die forces out.
    if (auto* owner = _owner.TryGet()) {
        if (auto* display = owner->BotStatsUiComponent().TryGet()) {
            display->ShowDamage(damage);
        }
    }
    if (_currentHealth <= 0.0f) {
        Die();
        return;
    }
    UpdateHealthDisplay();
}

void DefaultBotStatsComponent::FillHealth() {
    if (_healthFilled) {
        return;
    }
    // Filling happens once. A later change of the initial health does not refill the bot, but it
    // does change the divisor of the health bar.
    _healthFilled = true;
    _currentHealth = _initialHealth;
}

void DefaultBotStatsComponent::UpdateHealthDisplay() {
    auto* owner = _owner.TryGet();
    auto* display = owner ? owner->BotStatsUiComponent().TryGet() : nullptr;
    if (display != nullptr) {
        // A template without health shows an empty bar rather than a division by zero.
        display->UpdateHealth(_initialHealth > 0.0f ? _currentHealth / _initialHealth : 0.0f);
    }
}

void DefaultBotStatsComponent::Die() {
    auto* owner = _owner.TryGet();
    if (owner == nullptr) {
        return;
    }
    // The display runs before the dead flag is set; a hit it causes must not start a second death.
    _isDying = true;
    if (auto* display = owner->BotStatsUiComponent().TryGet()) {
        display->ForceShowAccumulatedDamage();
        if (_rewardExp > 0.0f) {
            display->ShowExp(_rewardExp);
        }
    }
    // Set before the events go out, so a listener that asks already sees the bot as dead. The
    // reward event is published even when the reward is zero.
    _isDead = true;
    if (owner->HasEventBus()) {
        owner->EventBus()->Publish(GlobalEvents::AddExperienceRewardEvent(_rewardExp));
        owner->EventBus()->Publish(GlobalEvents::BotDiedEvent{});
    }
    // Comes last because it leads to the removal of the bot, while the steps above still need its
    // display and event bus.
    owner->ReportDeath();
}

} // namespace Features::Bots::BotStatsComponents
