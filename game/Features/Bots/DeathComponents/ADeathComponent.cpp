/*
 * Stores the bot that a death component acts on, refusing a missing one before anything is stored.
 */
#include "Features/Bots/DeathComponents/ADeathComponent.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::DeathComponents {

void ADeathComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

} // namespace Features::Bots::DeathComponents
