#pragma once
// Moves a bot's scene object. Bots walk in straight lines at their final speed: the template's
// base speed times the speed multipliers of the effects running on them, never below 0.
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::MovementComponents {

class ABotMovementComponent : public Engine::Behaviour {
public:
    /// The lowest final speed.
    static constexpr float MIN_SPEED = 0.0f;

    /// Raised with the reached point when a walk arrives.
    Engine::Event<Engine::Vector3> DestinationReached;

    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    virtual bool IsMoving() const = 0;
    /// Whether the bot stands on its current movement target.
    virtual bool IsOnDestination() const = 0;
    virtual Engine::Vector3 CurrentMovementTarget() const = 0;
    /// Walks towards `target` from the next movement step on.
    virtual void MoveTo(Engine::Vector3 target) = 0;
    /// Ends the walk where the bot stands; the target stays stored.
    virtual void Stop() = 0;
    virtual bool IsOnDestinationPoint(Engine::Vector3 destination) const = 0;
    /// Straight 3D distance from this component's own object (which need not be the bot's root).
    virtual float DistanceTo(Engine::Vector3 point) const;

    /// Units per second: the base speed through the owner's effects, never below MIN_SPEED.
    float GetFinalSpeed() const;
    float InitialSpeed() const { return _initialSpeed; }
    /// For bots built in code; content sets the speed through the template.
    void SetInitialSpeed(float unitsPerSecond) { _initialSpeed = unitsPerSecond; }

    static void Describe(Engine::FieldList<ABotMovementComponent>& fields) {
        fields.Field("_initialSpeed", &ABotMovementComponent::_initialSpeed);
    }

protected:
    ABotMovementComponent() = default;

private:
    float _initialSpeed = 2.5f;
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::MovementComponents
