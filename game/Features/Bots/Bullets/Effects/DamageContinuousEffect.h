#pragma once
#include <string>

#include "engine/Assets/FieldList.h"

namespace Features::Bots::Bullets::Effects {

/// An effect that stays on a bot for a while. The bot's effect component keys running effects
/// by `EffectStringId`, so applying an effect with the same id again refreshes it instead of
/// stacking; the speed multipliers of the running effects multiply the bot's speed.
class DamageContinuousEffect {
public:
    DamageContinuousEffect() = default;
    DamageContinuousEffect(std::string effectStringId, float duration, float speedMultiplier = 1.0f)
        : _duration(duration), _speedMultiplier(speedMultiplier), _effectStringId(std::move(effectStringId)) {}

    /// Seconds the effect lasts on a bot.
    float Duration() const { return _duration; }
    /// Factor on the bot's speed while the effect runs (1 leaves it alone, 0 stops the bot).
    float SpeedMultiplier() const { return _speedMultiplier; }
    const std::string& EffectStringId() const { return _effectStringId; }

    static void Describe(Engine::FieldList<DamageContinuousEffect>& fields) {
        fields.Field("_duration", &DamageContinuousEffect::_duration)
            .Field("_speedMultiplier", &DamageContinuousEffect::_speedMultiplier)
            .Field("_effectStringId", &DamageContinuousEffect::_effectStringId);
    }

private:
    float _duration = 1.0f;
    float _speedMultiplier = 1.0f;
    std::string _effectStringId = "default";
};

} // namespace Features::Bots::Bullets::Effects
