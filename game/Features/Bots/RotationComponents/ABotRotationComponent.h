#pragma once
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Features::Bots::RotationComponents {

/// Turns a bot's visual towards where it goes. Every operation does nothing unless a variant
/// says otherwise. The bot only holds it for its other parts; it gets no owner.
class ABotRotationComponent : public Engine::Behaviour {
public:
    virtual void UpdateRotationToDirection(Engine::Vector3 direction);
    virtual void UpdateRotationToPosition(Engine::Vector3 position);
    virtual void UpdateRotationToTarget(const Engine::Transform* target);
    /// The flat form: face right or left.
    virtual void UpdateRotationToDirection(bool isRight);

protected:
    ABotRotationComponent() = default;
};

} // namespace Features::Bots::RotationComponents
