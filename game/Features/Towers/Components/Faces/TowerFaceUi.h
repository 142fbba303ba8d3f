#pragma once
// The interface face: plays its idle expressions in an endless loop on real time (so it goes on
// while the game is paused). The first cycle plays them in authored order, each later cycle in
// a fresh random order (one uniform draw per expression, stable sort by the draws).
#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Features/Towers/Components/Faces/TowerFaceExpression.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <vector>

namespace Features::Towers::Components::Faces {

class TowerFaceUi final : public Engine::Behaviour {
  public:
    using AnimatorHelper = Core::Components::Animations::Impl::AnimatorHelper;

    void Start() override;
    void OnDestroy() override;

    /// For faces built in code, before Start.
    void Assemble(Engine::Ref<AnimatorHelper> animator, std::vector<TowerFaceExpression> expressions);

    static void Describe(Engine::FieldList<TowerFaceUi>& fields) {
        fields.Field("_animator", &TowerFaceUi::_animator).Field("_expressions", &TowerFaceUi::_expressions);
    }

  private:
    Engine::Routine PlayExpressionsLoop();
    void RefillShuffled();

    Engine::Ref<AnimatorHelper> _animator;
    std::vector<TowerFaceExpression> _expressions;
    std::vector<TowerFaceExpression> _currentExpressions;
    Engine::Coroutine _playExpressionsLoopCoroutine;
};

} // namespace Features::Towers::Components::Faces
