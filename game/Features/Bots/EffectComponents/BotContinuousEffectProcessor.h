#pragma once
#include <string>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::EffectComponents {

/// One running effect on one bot: its record and the time it has left. It is finished once
/// its time is up or its bot is gone or dead.
class BotContinuousEffectProcessor {
public:
    using DamageEffect = Shared::ABattleObject::DamageEffect;

    BotContinuousEffectProcessor(DamageEffect damageEffect, MainComponents::ABot* owner);

    /// The record's id; empty without a record.
    std::string EffectId() const;
    const DamageEffect& DamageEffectRecord() const { return _damageEffect; }
    float RemainingTime() const { return _remainingTime; }
    bool IsFinished() const;

    void Update(float deltaTime);
    /// A present record replaces the current one and restarts the duration.
    void ResetEffectData(DamageEffect damageEffect);

private:
    DamageEffect _damageEffect;
    Engine::Ref<MainComponents::ABot> _owner;
    float _remainingTime = 0.0f;
};

} // namespace Features::Bots::EffectComponents
