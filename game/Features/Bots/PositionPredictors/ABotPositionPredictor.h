#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::PositionPredictors {

/// Tells shooters where a bot will be; the base knows the bot it predicts.
class ABotPositionPredictor : public Engine::Behaviour {
public:
    /// The bot's Initialize makes it the owner.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

protected:
    ABotPositionPredictor() = default;

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::PositionPredictors
