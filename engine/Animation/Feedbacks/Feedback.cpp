/*
 * Guards the On* hooks with a running flag that Begin sets and End or Stop clears, so Progress,
 * End and Stop do nothing outside a cycle.
 */
#include "engine/Animation/Feedbacks/Feedback.h"

#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Objects/GameObject.h"

#include <limits>

namespace Engine {

float Feedback::TotalDuration() const {
    if (timing.numberOfRepeats < 0) {
        return std::numeric_limits<float>::infinity();
    }
    const float cycles = static_cast<float>(timing.numberOfRepeats) + 1.0f;
    // Gaps lie between cycles, so there is one fewer of them: delay 0.5, duration 1, 2 repeats and
    // gap 0.25 give 0.5 + 3 + 0.5 = 4 seconds.
    return timing.initialDelay + timing.duration * cycles + timing.delayBetweenRepeats * (cycles - 1.0f);
}

void Feedback::Begin(const FeedbackContext& context) {
    _context = context;
    _running = true;
    OnBegin(context);
    OnProgress(0.0f);
}

void Feedback::Progress(float normalizedTime) {
    if (_running) {
        OnProgress(normalizedTime < 0.0f ? 0.0f : (normalizedTime > 1.0f ? 1.0f : normalizedTime));
    }
}

void Feedback::End() {
    if (!_running) {
        return;
    }
    // The last Progress may fall short of 1, so the final state is applied here. The flag drops
    // before OnEnd, so a Stop called from that hook returns at once.
    OnProgress(1.0f);
    _running = false;
    OnEnd();
}

void Feedback::Stop() {
    if (!_running) {
        return;
    }
    _running = false;
    OnStop();
}

GameObject* Feedback::OwnerObject() const {
    return _context.player ? &_context.player->gameObject() : nullptr;
}

Transform* Feedback::OwnerTransform() const {
    return _context.player ? &_context.player->transform() : nullptr;
}

} // namespace Engine
