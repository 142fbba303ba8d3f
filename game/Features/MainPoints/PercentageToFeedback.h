#pragma once
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::MainPoints {

/// A damage state of the main point: its feedback plays while the health fraction is at or
/// below `Percentage` and above the next lower threshold.
class PercentageToFeedback {
public:
    PercentageToFeedback() = default;
    PercentageToFeedback(float percentage, Engine::Ref<Engine::FeedbackPlayer> feedback)
        : _percentage(percentage), _feedback(feedback) {}

    /// A health fraction, 0 to 1.
    float Percentage() const { return _percentage; }
    const Engine::Ref<Engine::FeedbackPlayer>& Feedback() const { return _feedback; }

    static void Describe(Engine::FieldList<PercentageToFeedback>& fields) {
        fields.Field("_percentage", &PercentageToFeedback::_percentage).Field("_feedback", &PercentageToFeedback::_feedback);
    }

private:
    float _percentage = 0.0f;
    Engine::Ref<Engine::FeedbackPlayer> _feedback;
};

} // namespace Features::MainPoints
