/*
 * Plays a separate feedback player for each kind of moment, skipping a player that is unset or
 * gone. Start prepares the walk's durations; afterwards the idle and move calls keep their two
 * players from running together.
 */
#include "Features/Bots/VisualComponents/FeedbackBotAnimationsComponent.h"

#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/ScaleFeedback.h"

namespace Features::Bots::VisualComponents {

void FeedbackBotAnimationsComponent::Start() {
    // The base Start still has to run, as it collects the renderers and canvases.
    ABotAnimationsComponent::Start();
    Engine::FeedbackPlayer* move = _moveFeedback.TryGet();
    if (move == nullptr) {
        return;
    }
    // Durations are written only here, so a move player assigned after Start keeps its own.
    for (Engine::PositionFeedback* position : move->GetFeedbacks<Engine::PositionFeedback>()) {
        position->SetDuration(_movementAnimationDuration);
    }
    for (Engine::ScaleFeedback* scale : move->GetFeedbacks<Engine::ScaleFeedback>()) {
        scale->SetDuration(_shadowAnimationDuration);
    }
}

void FeedbackBotAnimationsComponent::PlayIdleAnimation() {
    if (auto* move = _moveFeedback.TryGet()) {
        move->Stop();
    }
    Play(_idleFeedback);
}

void FeedbackBotAnimationsComponent::PlayMoveAnimation() {
    Play(_moveFeedback);
    if (auto* idle = _idleFeedback.TryGet(); idle && idle->IsPlaying()) {
        idle->Stop();
    }
}

void FeedbackBotAnimationsComponent::PlayHitAnimation() {
    // Any SetRenderersColor call, even with white, blocks the flash until SetRenderersDefaultColor
    // runs.
    if (IsDefaultColor()) {
        Play(_hitFeedback);
    }
}

void FeedbackBotAnimationsComponent::Play(const Engine::Ref<Engine::FeedbackPlayer>& player) {
    if (auto* alive = player.TryGet()) {
        alive->Play();
    }
}

} // namespace Features::Bots::VisualComponents
