#pragma once
// Feedback: one step of a feedback player. The player drives each cycle of a feedback:
// Begin (the feedback reads its start state and applies progress 0), Progress(t) while it runs,
// End (progress 1, then its end action); Stop when the player is stopped during a cycle.
// A zero-length feedback begins and ends in the same update. Kinds override the On* hooks.
#include "engine/Animation/Feedbacks/FeedbackContext.h"
#include "engine/Animation/Feedbacks/FeedbackTiming.h"
#include "engine/Assets/CloneContext.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Transform;
template <typename T> class FieldList;

class Feedback {
public:
    virtual ~Feedback() = default;

    std::string label;
    bool active = true; ///< an inactive feedback is skipped by every play
    FeedbackTiming timing;

    float Duration() const { return timing.duration; }
    /// Seconds of one cycle; negative values become 0.
    void SetDuration(float seconds) { timing.duration = seconds > 0.0f ? seconds : 0.0f; }
    void SetInitialDelay(float seconds) { timing.initialDelay = seconds > 0.0f ? seconds : 0.0f; }
    /// Seconds from the play's start to this feedback's end; infinity when it repeats forever.
    float TotalDuration() const;

    /// A copy with the same settings and the same references.
    virtual std::unique_ptr<Feedback> Clone() const = 0;
    /// Points the references that lie in a copied tree at their copies (after Clone, when a
    /// player is copied with its object).
    virtual void RemapReferences(const CloneContext& /*context*/) {}

    void Begin(const FeedbackContext& context);
    void Progress(float normalizedTime);
    void End();
    void Stop();
    bool IsRunning() const { return _running; }

    /// Authored for every kind: label, active, timing {initialDelay, duration, cooldown,
    /// numberOfRepeats, delayBetweenRepeats}.
    static void Describe(FieldList<Feedback>& fields);

protected:
    Feedback() = default;
    Feedback(const Feedback&) = default;
    Feedback& operator=(const Feedback&) = default;

    virtual void OnBegin(const FeedbackContext& /*context*/) {}
    /// `t` in [0, 1] through the cycle.
    virtual void OnProgress(float /*t*/) {}
    virtual void OnEnd() {}
    virtual void OnStop() {}

    template <typename T> static void Remap(Ref<T>& ref, const CloneContext& context) {
        if (Object* copy = context.CopyOf(ref.Unchecked())) {
            ref = Ref<T>(dynamic_cast<T*>(copy));
        }
    }

    const FeedbackContext& Context() const { return _context; }
    /// The player's own object and transform (null outside a play).
    GameObject* OwnerObject() const;
    Transform* OwnerTransform() const;

private:
    FeedbackContext _context;
    bool _running = false;
};

} // namespace Engine
