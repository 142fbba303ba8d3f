#pragma once
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::FindTargetComponents {

/// Finds a bot's enemies and announces its current targets. The concrete finders fill the
/// target lists; the base carries the announcements and knows its bot.
class AFindTargetComponent : public Engine::Behaviour {
public:
    /// Raised for each new current target.
    Engine::Event<Engine::Ref<Shared::ABattleObject>> TargetFound;
    /// Raised for each target taken out of the current targets.
    Engine::Event<Engine::Ref<Shared::ABattleObject>> TargetLost;

    /// The bot's Initialize makes it the owner, whose team decides who counts as an enemy.
    void Initialize(Shared::ABattleObject* owner) { _owner = owner; }
    const Engine::Ref<Shared::ABattleObject>& Owner() const { return _owner; }

protected:
    AFindTargetComponent() = default;

private:
    Engine::Ref<Shared::ABattleObject> _owner;
};

} // namespace Features::Bots::FindTargetComponents
