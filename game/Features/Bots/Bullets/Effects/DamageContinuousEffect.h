#pragma once
#include <string>

#include "engine/Assets/FieldList.h"

namespace Features::Bots::Bullets::Effects {

/// An effect that stays on a bot for a while. Only the identity and the duration are carried
/// so far; the bot's effect component keys running effects by `EffectStringId`, so applying an
/// effect with the same id again refreshes it instead of stacking.
class DamageContinuousEffect {
public:
    DamageContinuousEffect() = default;
    DamageContinuousEffect(std::string effectStringId, float duration)
        : _duration(duration), _effectStringId(std::move(effectStringId)) {}

    /// Seconds the effect lasts on a bot.
    float Duration() const { return _duration; }
    const std::string& EffectStringId() const { return _effectStringId; }

    static void Describe(Engine::FieldList<DamageContinuousEffect>& fields) {
        fields.Field("_duration", &DamageContinuousEffect::_duration)
            .Field("_effectStringId", &DamageContinuousEffect::_effectStringId);
    }

private:
    float _duration = 1.0f;
    std::string _effectStringId = "default";
};

} // namespace Features::Bots::Bullets::Effects
