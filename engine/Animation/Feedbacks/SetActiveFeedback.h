#pragma once
// Sets a game object's active state when the feedback begins and, optionally, when it ends.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <memory>

namespace Engine {

class SetActiveFeedback : public Feedback {
public:
    enum class State { Keep, Active, Inactive, Toggle };

    /// The object; the player's own when unset.
    Ref<GameObject> target;
    State atBegin = State::Active;
    State atEnd = State::Keep;

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<SetActiveFeedback>(*this); }

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnEnd() override;

private:
    void Apply(State state) const;
};

} // namespace Engine
