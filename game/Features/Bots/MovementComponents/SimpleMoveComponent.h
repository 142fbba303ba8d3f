#pragma once
// Walks the bot's scene object straight at its target, in all three axes, one step of
// final speed x delta time per frame. A step that would reach or pass the target lands exactly
// on it; arrival (within the tolerance, measured from this component's own object) ends the
// walk and raises DestinationReached. The bot's rotation component turns it towards the target
// after every step.
#include "Features/Bots/MovementComponents/ABotMovementComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::MovementComponents {

class SimpleMoveComponent : public ABotMovementComponent {
public:
    bool IsMoving() const override { return _isMoving; }
    bool IsOnDestination() const override { return IsOnDestinationPoint(_targetPosition); }
    Engine::Vector3 CurrentMovementTarget() const override { return _targetPosition; }
    /// Plays the move animation and walks on to `destination`; called every frame while walking.
    void MoveTo(Engine::Vector3 destination) override;
    /// Plays the idle animation and ends the walk where the bot stands.
    void Stop() override;
    /// Within the arrival tolerance (inclusive).
    bool IsOnDestinationPoint(Engine::Vector3 destination) const override;

    void Update() override { ProceedMovement(); }

    float ArrivalTolerance() const { return _arrivalTolerance; }
    /// For bots built in code; content sets the tolerance through the template.
    void SetArrivalTolerance(float units) { _arrivalTolerance = units; }

    static void Describe(Engine::FieldList<SimpleMoveComponent>& fields) {
        fields.Inherit<ABotMovementComponent>().Field("_arrivalTolerance", &SimpleMoveComponent::_arrivalTolerance);
    }

protected:
    /// One movement step of the frame; nothing while the bot is not walking.
    void ProceedMovement();

private:
    float _arrivalTolerance = 0.01f;
    Engine::Vector3 _targetPosition{};
    bool _isMoving = false;
};

} // namespace Features::Bots::MovementComponents
