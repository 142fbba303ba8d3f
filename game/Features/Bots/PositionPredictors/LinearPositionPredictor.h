#pragma once
// Predicts straight movement at the bot's current final speed towards its movement target. The
// prediction does not stop at the target: asked further ahead than the remaining walk, it lies
// beyond it. A bot without a walk in progress stays where it is.
#include "Features/Bots/PositionPredictors/ABotPositionPredictor.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::PositionPredictors {

class LinearPositionPredictor final : public ABotPositionPredictor {
public:
    /// The bot's position for `timeAhead` of 0 or less or while it does not walk; else the
    /// position plus the velocity times `timeAhead`. The origin without an owner.
    Engine::Vector3 PredictPosition(float timeAhead) const override;
    /// The owner walks: it has a movement component and that component is moving.
    bool IsValidForPrediction() const;
    /// Units per second towards the movement target; zero while not walking or on the target.
    Engine::Vector3 GetCurrentVelocity() const;
    /// The movement component's final speed; 0 without one.
    float GetMovementSpeed() const;

    static void Describe(Engine::FieldList<LinearPositionPredictor>&) {}
};

} // namespace Features::Bots::PositionPredictors
