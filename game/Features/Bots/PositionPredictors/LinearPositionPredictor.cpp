/*
 * Extrapolates from live data: each prediction reads the owner's position, movement target and
 * final speed at the moment of the call, and nothing is stored between calls.
 */
#include "Features/Bots/PositionPredictors/LinearPositionPredictor.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::PositionPredictors {

namespace {

// Below this distance the target counts as reached, which avoids dividing by a length near zero.
constexpr float kSamePointDistance = 0.00001f;

} // namespace

Engine::Vector3 LinearPositionPredictor::PredictPosition(float timeAhead) const {
    const MainComponents::ABot* owner = Owner().TryGet();
    if (owner == nullptr) {
        return Engine::Vector3::zero();
    }
    if (timeAhead <= 0.0f || !IsValidForPrediction()) {
        return owner->Position();
    }
    // At the origin, walking to (10, 0, 0) at speed 2.5, 2 seconds ahead gives (5, 0, 0), and 6
    // seconds gives (15, 0, 0), past the target.
    return owner->Position() + GetCurrentVelocity() * timeAhead;
}

bool LinearPositionPredictor::IsValidForPrediction() const {
    const MainComponents::ABot* owner = Owner().TryGet();
    const auto* movement = owner ? owner->MovementComponent().TryGet() : nullptr;
    return movement != nullptr && movement->IsMoving();
}

Engine::Vector3 LinearPositionPredictor::GetCurrentVelocity() const {
    if (!IsValidForPrediction()) {
        return Engine::Vector3::zero();
    }
    // The check above has established both the owner and its movement component, so neither is
    // tested again.
    const MainComponents::ABot& owner = *Owner().TryGet();
    const Engine::Vector3 offset = owner.MovementComponent()->CurrentMovementTarget() - owner.Position();
    const float distance = offset.magnitude();
    if (distance <= kSamePointDistance) {
        return Engine::Vector3::zero();
    }
    return offset / distance * GetMovementSpeed();
}

float LinearPositionPredictor::GetMovementSpeed() const {
    const MainComponents::ABot* owner = Owner().TryGet();
    const auto* movement = owner ? owner->MovementComponent().TryGet() : nullptr;
    return movement ? movement->GetFinalSpeed() : 0.0f;
}

} // namespace Features::Bots::PositionPredictors
