/*
 * Switches animator bools on for a set time. Both expressions go through StartExpression, which
 * starts PlayAnimationCoroutine and files its handle in _activeCoroutines; the routine erases that
 * entry itself when it ends. The map therefore doubles as the record of what is showing: IsPlaying
 * reads it to hold back the hurt expression, and RemoveCoroutineIfExists uses it to restart the
 * attack one.
 */
#include "Features/Towers/Components/Faces/TowerFace.h"

#include "engine/Math/Random.h"
#include "engine/Time/Time.h"

#include <utility>

namespace Features::Towers::Components::Faces {

void TowerFace::PlayAttackAnimation() {
    // The old routine must go first: left running, it would switch the parameter off at its own
    // earlier end and erase the new routine's entry. With a duration of 0.5 s and volleys at 0 s
    // and 0.3 s, the parameter stays on until about 0.8 s.
    RemoveCoroutineIfExists(_attackAnimationName);
    StartExpression(_attackAnimationName, _attackAnimationDuration);
}

void TowerFace::PlayTakeDamageAnimation() {
    if (IsPlaying(_takeDamageAnimationName)) {
        return;
    }
    const float now = Engine::Time::time();
    if (now < _lastDamageAnimationTime + _timeBetweenDamageAnimations) {
        return;
    }
    _lastDamageAnimationTime = now;
    // The pause is drawn anew at each start and counts from that start. With the default settings
    // a draw of 1.0 gives 1.0 + 0.5 = 1.5 s, so after a start at 10 s further calls are ignored
    // until 11.5 s.
    _timeBetweenDamageAnimations =
        Engine::Random::Range(_takeDamageWaitingDurationRandomFrom, _takeDamageWaitingDurationRandomTo) +
        _takeDamageAnimationDuration;
    StartExpression(_takeDamageAnimationName, _takeDamageAnimationDuration);
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the wait.
Engine::Routine TowerFace::PlayAnimationCoroutine(std::string animationName, float duration) {
    SetParameter(animationName, true);
    co_await Engine::WaitForSeconds{duration};
    SetParameter(animationName, false);
    // The routine is ending: forget its handle rather than stop the routine that is running.
    _activeCoroutines.erase(animationName);
}

void TowerFace::RemoveCoroutineIfExists(const std::string& animationName) {
    const auto found = _activeCoroutines.find(animationName);
    if (found == _activeCoroutines.end()) {
        return;
    }
    // Stopping skips the rest of the routine, so the parameter is left on.
    StopCoroutine(found->second);
    _activeCoroutines.erase(found);
}

void TowerFace::Assemble(const Settings& settings) {
    _faceAnimator = settings.faceAnimator;
    _attackAnimationName = settings.attackAnimationName;
    _attackAnimationDuration = settings.attackAnimationDuration;
    _takeDamageAnimationName = settings.takeDamageAnimationName;
    _takeDamageAnimationDuration = settings.takeDamageAnimationDuration;
    _takeDamageWaitingDurationRandomFrom = settings.takeDamageWaitingDurationRandomFrom;
    _takeDamageWaitingDurationRandomTo = settings.takeDamageWaitingDurationRandomTo;
}

void TowerFace::OnDestroy() {
    for (auto& [name, routine] : _activeCoroutines) {
        StopCoroutine(routine);
    }
    _activeCoroutines.clear();
}

void TowerFace::StartExpression(const std::string& animationName, float duration) {
    // Stored before the routine's first wait can end: a wait always takes at least a frame.
    Engine::Coroutine routine = StartCoroutine(PlayAnimationCoroutine(animationName, duration));
    // A routine that has already ended gets no entry, since nothing would erase it later and
    // IsPlaying would stay true.
    if (routine.IsRunning()) {
        _activeCoroutines[animationName] = routine;
    }
}

void TowerFace::SetParameter(const std::string& animationName, bool value) {
    // Without an animator nothing is set, yet the routine still runs its time and the throttle
    // still applies.
    if (AnimatorHelper* animator = _faceAnimator.TryGet()) {
        animator->SetBool(animationName, value);
    }
}

void TowerFace::Describe(Engine::FieldList<TowerFace>& fields) {
    fields.Field("_faceAnimator", &TowerFace::_faceAnimator)
        .Field("_attackAnimationName", &TowerFace::_attackAnimationName)
        .Field("_attackAnimationDuration", &TowerFace::_attackAnimationDuration)
        .Field("_takeDamageAnimationName", &TowerFace::_takeDamageAnimationName)
        .Field("_takeDamageAnimationDuration", &TowerFace::_takeDamageAnimationDuration)
        .Field("_takeDamageWaitingDurationRandomFrom", &TowerFace::_takeDamageWaitingDurationRandomFrom)
        .Field("_takeDamageWaitingDurationRandomTo", &TowerFace::_takeDamageWaitingDurationRandomTo)
        .Field("_winAnimationName", &TowerFace::_winAnimationName)
        .Field("_loseAnimationName", &TowerFace::_loseAnimationName);
}

} // namespace Features::Towers::Components::Faces
