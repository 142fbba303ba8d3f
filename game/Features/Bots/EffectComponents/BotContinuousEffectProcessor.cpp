#include "Features/Bots/EffectComponents/BotContinuousEffectProcessor.h"

#include <utility>

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::EffectComponents {

BotContinuousEffectProcessor::BotContinuousEffectProcessor(DamageEffect damageEffect, MainComponents::ABot* owner)
    : _damageEffect(std::move(damageEffect)), _owner(owner),
      _remainingTime(_damageEffect ? _damageEffect->Duration() : 0.0f) {}

std::string BotContinuousEffectProcessor::EffectId() const {
    return _damageEffect ? _damageEffect->EffectStringId() : std::string{};
}

bool BotContinuousEffectProcessor::IsFinished() const {
    const MainComponents::ABot* owner = _owner.TryGet();
    return _remainingTime <= 0.0f || owner == nullptr || !owner->IsAlive();
}

void BotContinuousEffectProcessor::Update(float deltaTime) {
    if (IsFinished()) {
        return;
    }
    _remainingTime -= deltaTime;
}

void BotContinuousEffectProcessor::ResetEffectData(DamageEffect damageEffect) {
    if (!damageEffect) {
        return;
    }
    _damageEffect = std::move(damageEffect);
    _remainingTime = _damageEffect->Duration();
}

} // namespace Features::Bots::EffectComponents
