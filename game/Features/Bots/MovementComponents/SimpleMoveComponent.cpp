/*
 * Carries out a walk in two parts: MoveTo only stores the target and sets the moving flag, and the
 * per-frame step then moves the owner's transform until arrival or Stop clears the flag. Arrival
 * raises the event but leaves the animation alone; the idle animation is played by Stop.
 */
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Time/Time.h"

namespace Features::Bots::MovementComponents {

namespace {

/// The next position on the straight line from `from` to `to`: `to` itself once it is within
/// the step, so a walk never overshoots and lands on the exact point.
Engine::Vector3 StepTowards(Engine::Vector3 from, Engine::Vector3 to, float step) {
    // Keeps the division below from dividing by a zero distance when the step is negative.
    if (from == to) {
        return to;
    }
    const Engine::Vector3 offset = to - from;
    const float distance = offset.magnitude();
    if (step >= 0.0f && distance <= step) {
        return to;
    }
    // From the origin to (3, 0, 4) the distance is 5, so a step of 1 gives (0.6, 0, 0.8).
    return from + offset / distance * step;
}

} // namespace

void SimpleMoveComponent::MoveTo(Engine::Vector3 destination) {
    const MainComponents::ABot* owner = Owner().TryGet();
    if (auto* animations = owner ? owner->AnimationsComponent().TryGet() : nullptr) {
        animations->PlayMoveAnimation();
    }
    _targetPosition = destination;
    _isMoving = true;
}

void SimpleMoveComponent::Stop() {
    const MainComponents::ABot* owner = Owner().TryGet();
    if (auto* animations = owner ? owner->AnimationsComponent().TryGet() : nullptr) {
        animations->PlayIdleAnimation();
    }
    _isMoving = false;
}

bool SimpleMoveComponent::IsOnDestinationPoint(Engine::Vector3 destination) const {
    return DistanceTo(destination) <= _arrivalTolerance;
}

void SimpleMoveComponent::ProceedMovement() {
    MainComponents::ABot* owner = Owner().TryGet();
    if (!_isMoving || owner == nullptr) {
        return;
    }
    Engine::Transform& body = owner->transform();
    const float step = GetFinalSpeed() * Engine::Time::deltaTime();
    body.SetPosition(StepTowards(body.position(), _targetPosition, step));
    if (auto* rotation = owner->RotationComponent().TryGet()) {
        rotation->UpdateRotationToPosition(_targetPosition);
    }
    if (IsOnDestinationPoint(_targetPosition)) {
        // Cleared before the event, so a listener that calls MoveTo starts a new walk that stays
        // active.
        _isMoving = false;
        DestinationReached.Invoke(_targetPosition);
    }
}

} // namespace Features::Bots::MovementComponents
