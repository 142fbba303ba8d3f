#pragma once
namespace Engine {

template <typename T> class FieldList;

/// When a feedback plays within its player's play, on the player's clock.
struct FeedbackTiming {
    float initialDelay = 0.0f; ///< seconds from the play's start to the first cycle
    float duration = 0.0f;     ///< seconds of one cycle (0: instant)
    /// A play that comes sooner than this after the feedback's last start skips the feedback.
    float cooldown = 0.0f;
    int numberOfRepeats = 0;          ///< cycles after the first; -1 repeats until stopped
    float delayBetweenRepeats = 0.0f; ///< seconds between the end of a cycle and the next

    static void Describe(FieldList<FeedbackTiming>& fields);
};

} // namespace Engine
