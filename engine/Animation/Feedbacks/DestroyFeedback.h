#pragma once
// Destroys a game object (at the end of that frame, as every destruction) when it begins.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <memory>

namespace Engine {

class DestroyFeedback : public Feedback {
public:
    /// The object; the player's own when unset.
    Ref<GameObject> target;

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<DestroyFeedback>(*this); }

    /// Authored: the feedback's fields, target (an object of the same file).
    static void Describe(FieldList<DestroyFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& /*context*/) override {
        Object::Destroy(target.IsSet() ? target.TryGet() : OwnerObject());
    }
};

} // namespace Engine
