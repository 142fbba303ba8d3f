#include "Features/Bots/MovementComponents/ABotMovementComponent.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::MovementComponents {

void ABotMovementComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

} // namespace Features::Bots::MovementComponents
