/*
 * Passes parameter reads and writes to an animator found on demand, and routes clip events to
 * subscribed actions by name. The parameter methods reach the animator through Resolve, which
 * keeps the handle it finds. Clip events enter at OnAnimationEvent, which filters them by function
 * name; HandleAnimationEvent then looks up the string argument in _animationEvents, the map that
 * Subscribe fills. A delayed bool waits in a free coroutine and comes back through SetBool.
 */
#include "Core/Components/Animations/Impl/AnimatorHelper.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskWaits.h"

#include <utility>

namespace Core::Components::Animations::Impl {

namespace {

constexpr int kDelayFrames = 2;

// A free coroutine holding the helper by handle: it must not touch a helper destroyed while
// it waits.
Engine::Task<void> SetBoolLater(Engine::Ref<AnimatorHelper> helper, std::string name, bool value) {
    // The name is a by-value parameter, so the coroutine keeps its own copy across the wait; a
    // reference could dangle once the caller has returned.
    co_await Engine::DelayFrame(kDelayFrames);
    if (AnimatorHelper* alive = helper.TryGet()) {
        alive->SetBool(name, value);
    }
}

} // namespace

Engine::Ref<Engine::Animator> AnimatorHelper::Animator() {
    return Engine::Ref<Engine::Animator>(Resolve());
}

Engine::Animator* AnimatorHelper::Resolve() {
    if (Engine::Animator* animator = _animator.TryGet()) {
        return animator;
    }
    // A failed lookup leaves the handle empty, so the next call searches again and picks up an
    // animator added later. The warning flag is not reset, so losing that one gives no second
    // warning.
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    Engine::Animator* found = _animator.TryGet();
    if (!found && !_warnedMissingAnimator) {
        _warnedMissingAnimator = true;
        Engine::Log::Warning("AnimatorHelper on '" + gameObject().name() + "' has no animator; it does nothing.");
    }
    return found;
}

void AnimatorHelper::PlayTrigger(const std::string& trigger) {
    if (Engine::Animator* animator = Resolve()) {
        animator->SetTrigger(trigger);
    }
}

void AnimatorHelper::SetBool(const std::string& name, bool value) {
    Engine::Animator* animator = Resolve();
    // The null test must come first, since the comparison already reads from the animator.
    if (animator && animator->GetBool(name) != value) {
        animator->SetBool(name, value);
    }
}

void AnimatorHelper::SetInt(const std::string& stateName, int value) {
    Engine::Animator* animator = Resolve();
    if (animator && animator->GetInteger(stateName) != value) {
        animator->SetInteger(stateName, value);
    }
}

void AnimatorHelper::SetFloat(const std::string& name, float value) {
    if (Engine::Animator* animator = Resolve()) {
        animator->SetFloat(Engine::Animator::StringToHash(name), value);
    }
}

float AnimatorHelper::GetFloat(const std::string& name) {
    Engine::Animator* animator = Resolve();
    return animator ? animator->GetFloat(Engine::Animator::StringToHash(name)) : 0.0f;
}

void AnimatorHelper::SetBoolAfterDelay(const std::string& name, bool value) {
    // Nothing cancels a pending write: a delayed true followed at once by SetBool(false) ends as
    // true two frames later.
    SetBoolLater(Engine::Ref<AnimatorHelper>(this), name, value).Forget();
}

void AnimatorHelper::Subscribe(const std::string& eventName, Engine::Delegate<> actionToCall) {
    _animationEvents[eventName].Add(std::move(actionToCall));
}

void AnimatorHelper::Unsubscribe(const std::string& eventName, const Engine::Delegate<>& actionToRemove) {
    const auto entry = _animationEvents.find(eventName);
    if (entry == _animationEvents.end()) {
        return;
    }
    entry->second.Remove(actionToRemove);
    // HasSubscribers counts map keys, so an entry left with an empty list would still be reported
    // as subscribed.
    if (entry->second.Count() == 0) {
        _animationEvents.erase(entry);
    }
}

void AnimatorHelper::HandleAnimationEvent(const std::string& eventName) {
    // Uses find, not the index operator, which would add an empty entry for each unhandled name.
    const auto entry = _animationEvents.find(eventName);
    if (entry == _animationEvents.end()) {
        Engine::Log::Info("Unhandled animation event: " + eventName);
        return;
    }
    // A copy shares the list: an action that unsubscribes (and so erases the entry) leaves the
    // running invocation intact.
    const Engine::Event<> actions = entry->second;
    actions.Invoke();
}

void AnimatorHelper::UnsubscribeAll() {
    _animationEvents.clear();
}

void AnimatorHelper::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == kEventFunction) {
        HandleAnimationEvent(animationEvent.stringParameter);
    }
}

void AnimatorHelper::OnDestroy() {
    UnsubscribeAll();
}

} // namespace Core::Components::Animations::Impl
