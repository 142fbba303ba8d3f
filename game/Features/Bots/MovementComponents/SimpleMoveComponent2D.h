#pragma once
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::MovementComponents {

/// The walker of flat sprites: it walks like SimpleMoveComponent and, at every MoveTo, faces
/// right when the bot's x grew since the previous MoveTo and left otherwise (also when it stayed
/// the same). The states call MoveTo every frame, so the facing follows the last frame's step.
class SimpleMoveComponent2D final : public SimpleMoveComponent {
public:
    void MoveTo(Engine::Vector3 destination) override;

    static void Describe(Engine::FieldList<SimpleMoveComponent2D>& fields) { fields.Inherit<SimpleMoveComponent>(); }

private:
    float _previousPositionX = 0.0f;
};

} // namespace Features::Bots::MovementComponents
