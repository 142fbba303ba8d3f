#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::AttackComponents {

/// Strikes the bot's current targets. The concrete attacks add the strikes; the base knows its bot.
class ABotAttackComponent : public Engine::Behaviour {
public:
    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

protected:
    ABotAttackComponent() = default;

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::AttackComponents
