#pragma once
// Health runs from the template's full health down; the hit that brings it to 0 or below kills
// the bot once and for good: the stats display shows the last numbers, the reward and the death
// go out on the bot's event bus (when it has one), then the bot finishes itself off. Every later
// hit, also one that arrives while the death is still being announced, is ignored.
//
// Health is filled at the component's start, or by the first hit when one comes sooner (a bot
// can be hit between its creation and its first frame), so an early hit counts against full
// health instead of killing the bot at zero.
#include "Features/Bots/BotStatsComponents/ABotStatsComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::BotStatsComponents {

class DefaultBotStatsComponent : public ABotStatsComponent {
public:
    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);

    float RewardExp() const override { return _rewardExp; }
    bool IsDead() const override { return _isDead; }
    /// No clamp: health may go below 0, and a negative amount raises it. Ignored once dead.
    void TakeDamage(float damage) override;

    float InitialHealth() const { return _initialHealth; }
    /// The full health until the health has been filled.
    float CurrentHealth() const { return _healthFilled ? _currentHealth : _initialHealth; }
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    /// For bots built in code; content sets these through the template.
    void SetInitialHealth(float initialHealth) { _initialHealth = initialHealth; }
    void SetRewardExp(float rewardExp) { _rewardExp = rewardExp; }

    void Start() override;

    static void Describe(Engine::FieldList<DefaultBotStatsComponent>& fields) {
        fields.Field("_initialHealth", &DefaultBotStatsComponent::_initialHealth)
            .Field("_rewardExp", &DefaultBotStatsComponent::_rewardExp);
    }

private:
    void FillHealth();
    void UpdateHealthDisplay();
    void Die();

    float _initialHealth = 10.0f;
    float _rewardExp = 3.0f;
    float _currentHealth = 0.0f;
    bool _isDead = false;
    bool _isDying = false;
    bool _healthFilled = false;
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::BotStatsComponents
