/*
 * Advances the registered animators in the Animate phase, in registration order, each by the delta
 * of its own clock. Entries whose animator is gone are skipped during the walk and dropped after
 * it.
 */
#include "engine/Animation/AnimatorSystem.h"

#include "engine/Animation/Animator.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine {

void AnimatorSystem::Register(Animator& animator) {
    const Ref<Animator> ref(&animator);
    // Registering twice changes nothing, so an animator is not advanced twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), ref) == _animators.end()) {
        _animators.push_back(ref);
    }
}

void AnimatorSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animate) {
        return;
    }
    bool anyGone = false;
    // By index up to the count at the start: an event may wake a new animator (next frame).
    const std::size_t count = _animators.size();
    // Indexing also survives the reallocation that a Register call during Advance may cause;
    // iterators would not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i].TryGet();
        if (!animator) {
            anyGone = true;
            continue;
        }
        if (!animator->isActiveAndEnabled()) {
            continue;
        }
        const float delta =
            animator->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        try {
            animator->Advance(delta);
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
        }
    }
    // Erasing inside the loop would shift later entries and leave `count` too large.
    if (anyGone) {
        std::erase_if(_animators, [](const Ref<Animator>& ref) { return !ref; });
    }
}

} // namespace Engine
