#pragma once
// A tower's face: a bool parameter of its animator per expression, held on for a while by one
// routine per parameter name. The attack expression restarts with every volley, so rapid
// volleys keep it on until its duration after the last. The hurt expression is throttled: it
// never restarts while it shows, and after it starts the next may come only once a random pause
// (plus its own duration) of game time has passed.
#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <map>
#include <string>

namespace Features::Towers::Components::Faces {

class TowerFace final : public Engine::Behaviour {
  public:
    using AnimatorHelper = Core::Components::Animations::Impl::AnimatorHelper;

    void PlayAttackAnimation();
    void PlayTakeDamageAnimation();
    /// Sets the parameter on, waits `duration` seconds of game time, sets it off.
    Engine::Routine PlayAnimationCoroutine(std::string animationName, float duration);
    /// Stops and forgets the routine stored under the name, if any.
    void RemoveCoroutineIfExists(const std::string& animationName);
    bool IsPlaying(const std::string& animationName) const { return _activeCoroutines.count(animationName) > 0; }

    const std::string& AttackAnimationName() const { return _attackAnimationName; }
    const std::string& TakeDamageAnimationName() const { return _takeDamageAnimationName; }

    struct Settings {
        Engine::Ref<AnimatorHelper> faceAnimator;
        std::string attackAnimationName = "Attack";
        float attackAnimationDuration = 0.5f;
        std::string takeDamageAnimationName = "Hit";
        float takeDamageAnimationDuration = 0.5f;
        float takeDamageWaitingDurationRandomFrom = 0.5f;
        float takeDamageWaitingDurationRandomTo = 1.5f;
    };
    /// For faces built in code; content sets these in the template.
    void Assemble(const Settings& settings);

    void OnDestroy() override;

    static void Describe(Engine::FieldList<TowerFace>& fields);

  private:
    void StartExpression(const std::string& animationName, float duration);
    void SetParameter(const std::string& animationName, bool value);

    Engine::Ref<AnimatorHelper> _faceAnimator;
    std::string _attackAnimationName = "Attack";
    float _attackAnimationDuration = 0.5f;
    std::string _takeDamageAnimationName = "Hit";
    float _takeDamageAnimationDuration = 0.5f;
    float _takeDamageWaitingDurationRandomFrom = 0.5f;
    float _takeDamageWaitingDurationRandomTo = 1.5f;
    std::string _winAnimationName = "Win";
    std::string _loseAnimationName = "Lose";
    std::map<std::string, Engine::Coroutine> _activeCoroutines;
    float _lastDamageAnimationTime = 0.0f;
    float _timeBetweenDamageAnimations = 0.0f;
};

} // namespace Features::Towers::Components::Faces
