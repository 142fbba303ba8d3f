#pragma once
// Sets a parameter of an animator when the feedback begins: a trigger (set or reset), a bool,
// an int or a float.
#include "engine/Animation/Animator.h"
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

class AnimatorParameterFeedback : public Feedback {
public:
    enum class Kind { Trigger, ResetTrigger, Bool, Int, Float };
    friend constexpr std::array<EnumName<Kind>, 5> DescribeEnum(Kind) {
        return {{{"Trigger", Kind::Trigger},
                 {"ResetTrigger", Kind::ResetTrigger},
                 {"Bool", Kind::Bool},
                 {"Int", Kind::Int},
                 {"Float", Kind::Float}}};
    }

    /// The animator; the first on the player's object or below it when unset.
    Ref<Animator> animator;
    std::string parameter;
    Kind kind = Kind::Trigger;
    bool boolValue = true;
    int intValue = 0;
    float floatValue = 0.0f;

    void RemapReferences(const CloneContext& context) override { Remap(animator, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<AnimatorParameterFeedback>(*this); }

    /// Authored: the feedback's fields, animator, parameter, kind, boolValue, intValue, floatValue.
    static void Describe(FieldList<AnimatorParameterFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
};

} // namespace Engine
