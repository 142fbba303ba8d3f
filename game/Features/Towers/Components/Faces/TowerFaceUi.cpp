/*
 * Runs one routine from Start to OnDestroy that works through a queue of expressions, firing a
 * trigger and then pausing. _currentExpressions is the queue: Start fills it, the loop takes from
 * its front, and RefillShuffled fills it again once it is empty. _expressions stays the unchanged
 * source.
 */
#include "Features/Towers/Components/Faces/TowerFaceUi.h"

#include "engine/Math/Random.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Features::Towers::Components::Faces {

void TowerFaceUi::Start() {
    _currentExpressions = _expressions;
    _playExpressionsLoopCoroutine = StartCoroutine(PlayExpressionsLoop());
}

void TowerFaceUi::OnDestroy() {
    StopCoroutine(_playExpressionsLoopCoroutine);
    _currentExpressions.clear();
}

void TowerFaceUi::Assemble(Engine::Ref<AnimatorHelper> animator, std::vector<TowerFaceExpression> expressions) {
    _animator = animator;
    _expressions = std::move(expressions);
}

Engine::Routine TowerFaceUi::PlayExpressionsLoop() {
    // Without expressions there is nothing to wait for; an endless loop without a wait would
    // never give the frame back, so the loop simply ends.
    while (!_expressions.empty()) {
        if (_currentExpressions.empty()) {
            RefillShuffled();
        }
        // Copied out because the erase below would invalidate a reference, and the pause bounds
        // are still read after it.
        const TowerFaceExpression expression = _currentExpressions.front();
        _currentExpressions.erase(_currentExpressions.begin());
        // A missing animator skips only the trigger; the wait below still happens.
        if (AnimatorHelper* animator = _animator.TryGet()) {
            animator->PlayTrigger(expression.AnimationParameterName());
        }
        co_await Engine::WaitForSecondsRealtime{
            Engine::Random::Range(expression.WaitingDurationRandomFrom(), expression.WaitingDurationRandomTo())};
    }
}

void TowerFaceUi::RefillShuffled() {
    std::vector<std::pair<float, std::size_t>> keys;
    keys.reserve(_expressions.size());
    for (std::size_t i = 0; i < _expressions.size(); ++i) {
        keys.emplace_back(Engine::Random::value(), i);
    }
    // Sorting indices by their draws gives a shuffle without repeats: draws of 0.7, 0.2 and 0.5
    // for A, B and C play B, C, A.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _currentExpressions.clear();
    for (const auto& [key, index] : keys) {
        _currentExpressions.push_back(_expressions[index]);
    }
}

} // namespace Features::Towers::Components::Faces
