#include "Features/Bots/AttackComponents/ABotAttackComponent.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::AttackComponents {

void ABotAttackComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

} // namespace Features::Bots::AttackComponents
