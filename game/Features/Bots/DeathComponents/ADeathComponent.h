#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::DeathComponents {

/// What happens to a bot's scene object once the bot has died.
class ADeathComponent : public Engine::Behaviour {
public:
    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    /// Called once by the bot's own death report, after its effects have had their say.
    virtual void ReportDeath() = 0;

protected:
    ADeathComponent() = default;

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::DeathComponents
