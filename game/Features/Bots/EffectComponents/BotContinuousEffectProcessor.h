#pragma once
// One running effect on one bot: its record, the time it has left, the damage ticks, the
// visual shown on the bot and the tint. It is finished once its time is up or its bot is gone
// or dead. Ticks come only when both the record's damage and its delay are above 0; the frame in
// which the time runs out still counts towards a tick, and a frame's overshoot past the delay is
// dropped. Tints do not stack: the latest tint shows, and the first tinting effect to be cleaned
// up restores the plain colour.
#include <string>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::EffectComponents {

class BotContinuousEffectProcessor {
public:
    using DamageEffect = Shared::ABattleObject::DamageEffect;

    /// Shows the record's visual on the bot, tints it and plays the start particle.
    BotContinuousEffectProcessor(DamageEffect damageEffect, MainComponents::ABot* owner);

    /// The record's id; empty without a record.
    std::string EffectId() const;
    const DamageEffect& DamageEffectRecord() const { return _damageEffect; }
    float RemainingTime() const { return _remainingTime; }
    bool IsFinished() const;
    /// The visual shown on the bot; unset when there is none or it was cleaned up.
    const Engine::Ref<Engine::GameObject>& VisualObject() const { return _visualObject; }

    void Update(float deltaTime);
    /// Releases the record's death explosions where the bot stands, against the bot's own side.
    void ReportDeath();
    /// Restores the bot's plain tint (when this effect tints) and removes the visual.
    void Cleanup();
    /// A present record replaces the current one and restarts the duration; the damage timer,
    /// the visual and the tint stay as they are.
    void ResetEffectData(DamageEffect damageEffect);

private:
    void ResetVisual();
    Engine::GameObject* SpawnOnOwner(const Engine::PrefabRef<Engine::GameObject>& prefab) const;
    void ApplyDamage();

    DamageEffect _damageEffect;
    Engine::Ref<MainComponents::ABot> _owner;
    float _remainingTime = 0.0f;
    float _damageTimer = 0.0f;
    Engine::Ref<Engine::GameObject> _visualObject;
};

} // namespace Features::Bots::EffectComponents
