#pragma once
// A sound to play. The game runs silent: the feedback keeps its data and counts its plays.
#include "engine/Animation/Feedbacks/Feedback.h"

#include <memory>
#include <string>

namespace Engine {

class SoundFeedback : public Feedback {
public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;

    int timesPlayed() const { return _timesPlayed; }

    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<SoundFeedback>(*this); }

    /// Authored: the feedback's fields, clip, volume, pitch.
    static void Describe(FieldList<SoundFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& /*context*/) override { ++_timesPlayed; }

private:
    int _timesPlayed = 0;
};

} // namespace Engine
