#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::Bots::RotationComponents {

/// Turns a bot's visual towards where it goes. The bot only holds it for its other parts; it
/// gets no owner.
class ABotRotationComponent : public Engine::Behaviour {
protected:
    ABotRotationComponent() = default;
};

} // namespace Features::Bots::RotationComponents
