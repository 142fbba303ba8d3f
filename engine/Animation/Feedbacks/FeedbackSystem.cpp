/*
 * Holds handles to the registered players and, in the Animate phase, hands the playing ones the
 * time step of the clock their play started on.
 */
#include "engine/Animation/Feedbacks/FeedbackSystem.h"

#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine {

void FeedbackSystem::Register(FeedbackPlayer& player) {
    const Ref<FeedbackPlayer> ref(&player);
    if (std::find(_players.begin(), _players.end(), ref) == _players.end()) {
        _players.push_back(ref);
    }
}

void FeedbackSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animate) {
        return;
    }
    const std::int64_t frame = Time::frameCount();
    bool anyGone = false;
    // The count is fixed and players are reached by index because Advance can lead to new
    // registrations; those go to the end of the list and wait for the next step.
    const std::size_t count = _players.size();
    for (std::size_t i = 0; i < count; ++i) {
        FeedbackPlayer* player = _players[i].TryGet();
        if (!player) {
            anyGone = true;
            continue;
        }
        if (!player->IsPlaying() || !player->isActiveAndEnabled() || player->playFrame() >= frame) {
            continue;
        }
        try {
            player->Advance(player->playIsUnscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
        }
    }
    // Lost handles are erased after the loop, so indices stay valid during it, and the remaining
    // players keep their order.
    if (anyGone) {
        std::erase_if(_players, [](const Ref<FeedbackPlayer>& ref) { return !ref; });
    }
}

} // namespace Engine
