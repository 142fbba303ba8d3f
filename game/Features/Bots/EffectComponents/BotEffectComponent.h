#pragma once
#include <string>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::EffectComponents {

/// Runs the effects over time put on a bot. Effects are not run yet: every effect is ignored
/// and none counts as running.
class BotEffectComponent : public Engine::Behaviour {
public:
    /// The bot's Initialize makes it the owner.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    void ApplyEffect(const Shared::ABattleObject::DamageEffect& damageEffect);
    bool HasEffect(const std::string& effectId) const;
    /// Lets the running effects react to the bot's death; called before the death component.
    void ReportDeath();

    template <typename Fields>
    static void Describe(Fields&) {}

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::EffectComponents
