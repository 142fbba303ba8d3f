#pragma once
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::PositionPredictors {

/// Tells shooters where a bot will be, so that shells and bullets can lead a moving bot.
class ABotPositionPredictor : public Engine::Behaviour {
public:
    /// The bot's Initialize makes it the owner.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    /// The bot's expected world position `timeAhead` seconds from now.
    virtual Engine::Vector3 PredictPosition(float timeAhead) const = 0;

protected:
    ABotPositionPredictor() = default;

private:
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::PositionPredictors
