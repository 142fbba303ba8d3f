#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::Bots::BotStatsComponents {

/// A bot's health, worth and dead flag.
class ABotStatsComponent : public Engine::Behaviour {
public:
    /// Experience published when the bot dies.
    virtual float RewardExp() const = 0;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damage) = 0;

protected:
    ABotStatsComponent() = default;
};

} // namespace Features::Bots::BotStatsComponents
