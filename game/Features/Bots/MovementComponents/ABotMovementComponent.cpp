/*
 * Provides what the walkers share: the link to the owning bot, the distance measure and the final
 * speed, which is worked out anew on each call.
 */
#include "Features/Bots/MovementComponents/ABotMovementComponent.h"

#include <algorithm>

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::MovementComponents {

void ABotMovementComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

float ABotMovementComponent::DistanceTo(Engine::Vector3 point) const {
    return Engine::Vector3::Distance(transform().position(), point);
}

float ABotMovementComponent::GetFinalSpeed() const {
    const MainComponents::ABot* owner = _owner.TryGet();
    const EffectComponents::BotEffectComponent* effects = owner ? owner->EffectManager().TryGet() : nullptr;
    if (effects != nullptr) {
        return effects->CalculateFinalSpeed(_initialSpeed);
    }
    // Without an effect manager only the lower bound applies: 2.5 stays 2.5, and -1 becomes 0.
    return std::max(MIN_SPEED, _initialSpeed);
}

} // namespace Features::Bots::MovementComponents
