/*
 * Adds left or right facing to the walk by comparing x with the previous call's. The first call
 * compares with 0, so a bot at x = -3 begins facing left.
 */
#include "Features/Bots/MovementComponents/SimpleMoveComponent2D.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::MovementComponents {

void SimpleMoveComponent2D::MoveTo(Engine::Vector3 destination) {
    if (const MainComponents::ABot* owner = Owner().TryGet()) {
        const float x = owner->Position().x;
        if (auto* rotation = owner->RotationComponent().TryGet()) {
            rotation->UpdateRotationToDirection(x > _previousPositionX);
        }
        _previousPositionX = x;
    }
    SimpleMoveComponent::MoveTo(destination);
}

} // namespace Features::Bots::MovementComponents
