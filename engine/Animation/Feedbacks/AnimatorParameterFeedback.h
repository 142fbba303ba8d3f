#pragma once
// Sets a parameter of an animator when the feedback begins: a trigger (set or reset), a bool,
// an int or a float.
#include "engine/Animation/Animator.h"
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <string>

namespace Engine {

class AnimatorParameterFeedback : public Feedback {
public:
    enum class Kind { Trigger, ResetTrigger, Bool, Int, Float };

    /// The animator; the first on the player's object or below it when unset.
    Ref<Animator> animator;
    std::string parameter;
    Kind kind = Kind::Trigger;
    bool boolValue = true;
    int intValue = 0;
    float floatValue = 0.0f;

    void RemapReferences(const CloneContext& context) override { Remap(animator, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<AnimatorParameterFeedback>(*this); }

protected:
    void OnBegin(const FeedbackContext& context) override;
};

} // namespace Engine
