#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::MovementComponents {

/// Moves a bot's scene object. The concrete walkers add the moves; the base knows its bot.
class ABotMovementComponent : public Engine::Behaviour {
public:
    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

protected:
    ABotMovementComponent() = default;

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::MovementComponents
