/*
 * A plain value that pairs an animator trigger name with the two bounds of a random pause; the
 * face's loop copies it, fires the trigger and then draws the pause between the bounds.
 */
#pragma once
#include "engine/Assets/FieldList.h"

#include <string>

namespace Features::Towers::Components::Faces {

/// One idle expression of the interface face: a trigger and the pause after it (real seconds).
class TowerFaceExpression {
  public:
    TowerFaceExpression() = default;
    // The bounds are stored as given. With 0.5 and 1.5 the loop waits between half a second and
    // one and a half before the next expression.
    TowerFaceExpression(std::string animationParameterName, float waitingDurationRandomFrom,
                        float waitingDurationRandomTo)
        : _animationParameterName(std::move(animationParameterName)),
          _waitingDurationRandomFrom(waitingDurationRandomFrom), _waitingDurationRandomTo(waitingDurationRandomTo) {}

    const std::string& AnimationParameterName() const { return _animationParameterName; }
    float WaitingDurationRandomFrom() const { return _waitingDurationRandomFrom; }
    float WaitingDurationRandomTo() const { return _waitingDurationRandomTo; }

    static void Describe(Engine::FieldList<TowerFaceExpression>& fields) {
        fields.Field("_animationParameterName", &TowerFaceExpression::_animationParameterName)
            .Field("_waitingDurationRandomFrom", &TowerFaceExpression::_waitingDurationRandomFrom)
            .Field("_waitingDurationRandomTo", &TowerFaceExpression::_waitingDurationRandomTo);
    }

  private:
    std::string _animationParameterName;
    // With both bounds left at 0 the draw can only give 0, so no extra pause is asked for.
    float _waitingDurationRandomFrom = 0.0f;
    float _waitingDurationRandomTo = 0.0f;
};

} // namespace Features::Towers::Components::Faces
