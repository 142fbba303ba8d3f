#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::Bots::UiComponents {

/// A bot's health bar and floating numbers.
class ABotStatsUiComponent : public Engine::Behaviour {
public:
    /// Health as a fraction of the full health (1 is full).
    virtual void UpdateHealth(float healthPercentage) = 0;
    virtual void ShowDamage(float damage) = 0;
    virtual void ShowExp(float exp) = 0;
    /// Shows at once any damage still waiting to be shown; nothing waits in the base.
    virtual void ForceShowAccumulatedDamage() {}

protected:
    ABotStatsUiComponent() = default;
};

} // namespace Features::Bots::UiComponents
