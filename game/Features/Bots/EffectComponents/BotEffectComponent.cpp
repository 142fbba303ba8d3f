#include "Features/Bots/EffectComponents/BotEffectComponent.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::EffectComponents {

void BotEffectComponent::Initialize(MainComponents::ABot* owner) {
    _owner = owner;
}

void BotEffectComponent::ApplyEffect(const Shared::ABattleObject::DamageEffect&) {}

bool BotEffectComponent::HasEffect(const std::string&) const {
    return false;
}

void BotEffectComponent::ReportDeath() {}

} // namespace Features::Bots::EffectComponents
