#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::Bots::VisualComponents {

/// Turns what happens to a bot (hit, idle, move, attack) into what it shows. Every bot's scene
/// object carries one beside the bot component.
class ABotAnimationsComponent : public Engine::Behaviour {
public:
    /// Played for every hit, before the damage is counted.
    virtual void PlayHitAnimation() = 0;

protected:
    ABotAnimationsComponent() = default;
};

} // namespace Features::Bots::VisualComponents
