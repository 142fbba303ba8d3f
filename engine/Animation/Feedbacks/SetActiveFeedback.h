#pragma once
// Sets a game object's active state when the feedback begins and, optionally, when it ends.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <array>
#include <memory>

namespace Engine {

class SetActiveFeedback : public Feedback {
public:
    enum class State { Keep, Active, Inactive, Toggle };
    friend constexpr std::array<EnumName<State>, 4> DescribeEnum(State) {
        return {{{"Keep", State::Keep},
                 {"Active", State::Active},
                 {"Inactive", State::Inactive},
                 {"Toggle", State::Toggle}}};
    }

    /// The object; the player's own when unset.
    Ref<GameObject> target;
    State atBegin = State::Active;
    State atEnd = State::Keep;

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<SetActiveFeedback>(*this); }

    /// Authored: the feedback's fields, target (an object of the same file), atBegin, atEnd.
    static void Describe(FieldList<SetActiveFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnEnd() override;

private:
    void Apply(State state) const;
};

} // namespace Engine
