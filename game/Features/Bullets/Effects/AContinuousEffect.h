#pragma once
#include "Features/Bullets/Effects/AEffect.h"
#include "engine/Assets/FieldList.h"

#include <string>
#include <utility>

namespace Features::Bullets::Effects {

/// An effect that stays on a bot for a while. Effects with the same id on one bot replace each
/// other instead of stacking.
class AContinuousEffect : public AEffect {
  public:
    /// Seconds the effect lasts on a bot; authored as at least 0.
    float Duration() const { return _duration; }
    const std::string& EffectStringId() const { return _effectStringId; }

    static void Describe(Engine::FieldList<AContinuousEffect>& fields) {
        fields.Inherit<AEffect>()
            .Field("_duration", &AContinuousEffect::_duration)
            .Field("_effectStringId", &AContinuousEffect::_effectStringId);
    }

  protected:
    AContinuousEffect() = default;
    AContinuousEffect(std::string effectStringId, float duration)
        : _duration(duration), _effectStringId(std::move(effectStringId)) {}

  private:
    float _duration = 1.0f;
    std::string _effectStringId = "default";
};

} // namespace Features::Bullets::Effects
