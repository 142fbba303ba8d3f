#pragma once
// Plays (or stops, or bursts) a particle system when the feedback begins; with
// `moveToPlayPosition` the system is first put at the position given to the player's Play.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/ParticleSystem.h"

#include <array>
#include <memory>

namespace Engine {

class ParticlesFeedback : public Feedback {
public:
    enum class Action { Play, Stop, Emit };
    friend constexpr std::array<EnumName<Action>, 3> DescribeEnum(Action) {
        return {{{"Play", Action::Play}, {"Stop", Action::Stop}, {"Emit", Action::Emit}}};
    }

    /// The system; the first on the player's object or below it when unset.
    Ref<ParticleSystem> particles;
    Action action = Action::Play;
    int emitCount = 10;
    bool moveToPlayPosition = false;
    /// Stops the system when the player is stopped during the feedback.
    bool stopWithPlayer = false;

    void RemapReferences(const CloneContext& context) override { Remap(particles, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<ParticlesFeedback>(*this); }

    /// Authored: the feedback's fields, particles, action, emitCount, moveToPlayPosition, stopWithPlayer.
    static void Describe(FieldList<ParticlesFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnStop() override;

private:
    ParticleSystem* System() const;
};

} // namespace Engine
