#include "Features/Bots/EffectComponents/BotEffectComponent.h"

#include <algorithm>

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Time/Time.h"

namespace Features::Bots::EffectComponents {

void BotEffectComponent::Initialize(MainComponents::ABot* owner) {
    _owner = owner;
}

void BotEffectComponent::ApplyEffect(const Shared::ABattleObject::DamageEffect& damageEffect) {
    MainComponents::ABot* owner = _owner.TryGet();
    if (owner == nullptr || !damageEffect || !owner->IsAlive() || damageEffect->EffectStringId().empty()) {
        return;
    }
    if (BotContinuousEffectProcessor* running = Find(damageEffect->EffectStringId())) {
        running->ResetEffectData(damageEffect);
        return;
    }
    _processors.emplace_back(damageEffect->EffectStringId(),
                             std::make_unique<BotContinuousEffectProcessor>(damageEffect, owner));
}

bool BotEffectComponent::HasEffect(const std::string& effectId) const {
    return !effectId.empty() && Find(effectId) != nullptr;
}

float BotEffectComponent::CalculateFinalSpeed(float baseSpeed) const {
    float speed = baseSpeed;
    for (const auto& [id, processor] : _processors) {
        if (const auto& record = processor->DamageEffectRecord()) {
            speed *= record->SpeedMultiplier();
        }
    }
    return std::max(MIN_SPEED, speed);
}

void BotEffectComponent::RemoveAllEffects() {
    for (std::size_t i = 0; i < _processors.size(); ++i) {
        _processors[i].second->Cleanup();
    }
    _processors.clear();
}

// By index: a death explosion may reach back into this map.
void BotEffectComponent::ReportDeath() {
    for (std::size_t i = 0; i < _processors.size(); ++i) {
        _processors[i].second->ReportDeath();
    }
}

// By index: a damage tick can kill the bot, and what its death sets off may add effects here.
void BotEffectComponent::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    std::vector<std::string> finished;
    for (std::size_t i = 0; i < _processors.size(); ++i) {
        BotContinuousEffectProcessor& processor = *_processors[i].second;
        processor.Update(deltaTime);
        if (processor.IsFinished()) {
            processor.Cleanup();
            finished.push_back(_processors[i].first);
        }
    }
    for (const std::string& id : finished) {
        std::erase_if(_processors, [&id](const auto& entry) { return entry.first == id; });
    }
}

BotContinuousEffectProcessor* BotEffectComponent::Find(const std::string& effectId) const {
    const auto found = std::find_if(_processors.begin(), _processors.end(),
                                    [&effectId](const auto& entry) { return entry.first == effectId; });
    return found == _processors.end() ? nullptr : found->second.get();
}

} // namespace Features::Bots::EffectComponents
