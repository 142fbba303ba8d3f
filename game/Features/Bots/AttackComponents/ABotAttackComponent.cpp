#include "Features/Bots/AttackComponents/ABotAttackComponent.h"

#include <algorithm>

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Random.h"
#include "engine/Time/Time.h"

namespace Features::Bots::AttackComponents {

namespace {

constexpr float kLowestCooldownFrom = 0.1f;
constexpr float kLowestCooldownTo = 0.2f;

} // namespace

void ABotAttackComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

void ABotAttackComponent::AttackAllTargets() {
    const MainComponents::ABot* owner = _owner.TryGet();
    const auto* finder = owner ? owner->FindTargetComponent().TryGet() : nullptr;
    if (finder == nullptr || !finder->AnyTarget()) {
        return;
    }
    _cooldownTimer = Engine::Random::Range(std::max(kLowestCooldownFrom, _initialAttackCooldownFrom),
                                           std::max(kLowestCooldownTo, _initialAttackCooldownTo));
    AttackAllTargetsInternal(finder->CurrentTargets());
}

void ABotAttackComponent::Update() {
    if (_cooldownTimer > 0.0f) {
        _cooldownTimer -= Engine::Time::deltaTime();
    }
}

// By index: a strike may change the list it walks.
void ABotAttackComponent::AttackAllTargetsInternal(const TargetList& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Engine::Ref<Shared::ABattleObject> target = targets[i];
        if (const Shared::ABattleObject* object = target.TryGet(); object && object->IsAlive()) {
            AttackInternal(target);
        }
    }
}

} // namespace Features::Bots::AttackComponents
