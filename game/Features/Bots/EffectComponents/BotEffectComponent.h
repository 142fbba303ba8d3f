#pragma once
// Runs the effects over time put on a bot: one processor per effect id (an effect applied again
// while it runs only restarts its duration, with the latest record from then on), the bot's
// speed scaled by every running effect's multiplier, and finished effects removed on the next
// frame, their visuals and tints cleaned up. When the bot dies, each running effect releases
// its death explosions. Effects run in order of first application, the order in which the
// speed factors multiply and the explosions go off.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Features/Bots/EffectComponents/BotContinuousEffectProcessor.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::EffectComponents {

class BotEffectComponent : public Engine::Behaviour {
public:
    static constexpr float MIN_SPEED = 0.0f;

    /// The bot's Initialize makes it the owner.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    /// Ignored without an owner, for an absent record, a dead bot or an empty id.
    void ApplyEffect(const Shared::ABattleObject::DamageEffect& damageEffect);
    /// Whether an effect runs under the id (also one that finished this frame); false for "".
    bool HasEffect(const std::string& effectId) const;
    /// `baseSpeed` times every running effect's multiplier, never below MIN_SPEED.
    float CalculateFinalSpeed(float baseSpeed) const;
    /// Cleans up every running effect's visual and tint, then forgets them all.
    void RemoveAllEffects();
    /// Lets the running effects react to the bot's death; called before the death component.
    void ReportDeath();

    /// Ticks every effect, then removes the finished ones.
    void Update() override;
    void OnDestroy() override { RemoveAllEffects(); }

    template <typename Fields>
    static void Describe(Fields&) {}

private:
    BotContinuousEffectProcessor* Find(const std::string& effectId) const;

    std::vector<std::pair<std::string, std::unique_ptr<BotContinuousEffectProcessor>>> _processors;
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::EffectComponents
