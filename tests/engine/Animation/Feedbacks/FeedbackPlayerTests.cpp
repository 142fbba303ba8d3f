/*
 * Checks the life of a play on FeedbackPlayer: how it starts, which clock it counts on, and how it
 * ends by completion, by Stop or by destruction. The outcome is seen through the OnComplete and
 * OnStop events, through the task or routine that waits for the play, and through the position of
 * the moved object. Frames are 1/60 s long, and several checks sit on the frame where a play ends
 * and on the one before it, so durations and step counts must be changed together.
 */
#include "Support/EngineTest.h"
#include "engine/Animation/Feedbacks/DestroyFeedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/SetActiveFeedback.h"
#include "engine/Animation/Feedbacks/SoundFeedback.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace EngineTests;
using Engine::FeedbackPlayer;
using Engine::FeedbackTimeMode;
using Engine::GameObject;
using Engine::PositionFeedback;
using Engine::Vector3;

namespace {

class FeedbackPlayerTest : public EngineTest {
protected:
    GameObject* object = GameObject::Create("Card");
    FeedbackPlayer* player = object->AddComponent<FeedbackPlayer>();
    int completions = 0;

    FeedbackPlayerTest() {
        // Subscribed before a test can add its own handler. The test that replays from a
        // completion relies on this count being up to date when its handler runs.
        player->Events.OnComplete += [this] { ++completions; };
    }

    /// A linear move of the player's own object along x, from 0 to `to`.
    PositionFeedback& Move(float to, float duration, float delay = 0.0f, FeedbackPlayer* on = nullptr) {
        // `on` puts the feedback on another player than the fixture's.
        auto& move = (on ? on : player)->AddFeedback<PositionFeedback>();
        // The linear ease keeps expected positions simple: a move to 10 in 0.5 s is at 5 after 15
        // frames.
        move.curve.ease = Engine::Ease::Linear;
        move.SetStart(Vector3::zero());
        move.SetDestination(Vector3(to, 0, 0));
        move.SetDuration(duration);
        move.SetInitialDelay(delay);
        return move;
    }
    float X() const { return object->transform().position().x; }
};

TEST_F(FeedbackPlayerTest, CompletionFiresOnceAfterTheLongestFeedbackNeverInsidePlay) {
    Move(1.0f, 0.25f);
    Move(1.0f, 0.5f, 0.25f);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(completions, 0);
    // The feedbacks run side by side, so the total is the latest end and not the sum: the first
    // ends at 0.25 s, the second at 0.25 + 0.5 = 0.75 s.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.75f);
    // 0.75 s are 45 frames. After 44 the play must still be open, and the next frame completes it.
    driver.Step(44);
    EXPECT_EQ(completions, 0);
    driver.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player->IsPlaying());
    driver.Step(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTest, PlayOfInstantFeedbacksActsAtOnceAndCompletesOnTheNextUpdate) {
    GameObject* badge = GameObject::Create("Badge");
    badge->SetActive(false);
    auto& show = player->AddFeedback<Engine::SetActiveFeedback>();
    show.target = badge;
    auto& sound = player->AddFeedback<Engine::SoundFeedback>();
    player->Play();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(sound.timesPlayed(), 1);
    // Both feedbacks have acted inside Play, but the completion waits for the next update, so a
    // caller can still subscribe after Play returns.
    EXPECT_EQ(completions, 0);
    driver.Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTest, PlayWhilePlayingIsIgnoredUnlessReplaysAreAllowed) {
    struct Case {
        bool replays;
        float xAfterSecondPlay;
        int framesToComplete;
    };
    // Without replays the second Play at frame 15 is ignored: x stays at 5 and the first play ends
    // at frame 30. With replays the move starts over at x = 0 and ends at 15 + 30 = 45.
    const Case cases[] = {{false, 5.0f, 30}, {true, 0.0f, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replays ? "replays allowed" : "replays not allowed");
        auto* other = GameObject::Create("Other")->AddComponent<FeedbackPlayer>();
        other->canPlayWhilePlaying = c.replays;
        auto& move = Move(10.0f, 0.5f, 0.0f, other);
        move.target = &other->transform();
        int done = 0;
        other->Events.OnComplete += [&] { ++done; };
        other->Play();
        driver.Step(15);
        other->Play();
        EXPECT_NEAR(other->transform().position().x, c.xAfterSecondPlay, 1e-3f);
        // 15 frames have run already, so this stops one frame short of the expected end: 15 + (30
        // - 16) = 29, or 44 with replays.
        driver.Step(c.framesToComplete - 16);
        EXPECT_EQ(done, 0);
        driver.Step();
        EXPECT_EQ(done, 1);
    }
}

TEST_F(FeedbackPlayerTest, DelaysAndDurationsCountOnThePlayersClock) {
    struct Case {
        FeedbackTimeMode mode;
        bool underCanvas;
        bool runsWhilePaused;
    };
    // Auto follows the place of the player: it ignores the time scale under a canvas and obeys it
    // in the world. An explicit mode wins over the place, as the last two cases show.
    const Case cases[] = {
        {FeedbackTimeMode::Auto, false, false},
        {FeedbackTimeMode::Auto, true, true},
        {FeedbackTimeMode::Unscaled, false, true},
        {FeedbackTimeMode::Scaled, true, false},
    };
    // At a time scale of 0 the scaled clock stands still, so progress can come from the unscaled
    // one alone.
    Engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        // Puts mode and place into one number for the failure message: the last digit is 1 under a
        // canvas.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + (c.underCanvas ? 1 : 0));
        GameObject* host = GameObject::Create("World");
        if (c.underCanvas) {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            host = GameObject::CreateUI("Popup", &canvas->transform());
        }
        auto* played = host->AddComponent<FeedbackPlayer>();
        played->timeMode = c.mode;
        auto& sound = played->AddFeedback<Engine::SoundFeedback>();
        // Delay and duration are 15 frames each, so the two steps below check them one after the
        // other.
        sound.SetInitialDelay(0.25f);
        sound.SetDuration(0.25f);
        played->Play();
        driver.Step(15);
        EXPECT_EQ(sound.timesPlayed(), c.runsWhilePaused ? 1 : 0) << "the delay has passed";
        driver.Step(15);
        // After 30 frames an unscaled play is over, while a scaled one is still waiting in its
        // delay.
        EXPECT_EQ(played->IsPlaying(), !c.runsWhilePaused);
    }
}

TEST_F(FeedbackPlayerTest, MoveReadsItsTransformEndsWhenItBegins) {
    GameObject* from = GameObject::Create("Container");
    GameObject* to = GameObject::Create("Slot");
    auto& move = Move(0.0f, 0.5f, 0.25f);
    move.SetStart(&from->transform());
    move.SetDestination(&to->transform());
    player->Play();
    // If the ends were read at Play, both would be at the origin. Read when the move begins at
    // 0.25 s, they give y = 2 throughout.
    from->transform().SetPosition({0, 2, 0}); // moved during the delay
    to->transform().SetPosition({4, 2, 0});
    // 30 frames are 0.25 s of delay and half of the 0.5 s move, so x is halfway between 0 and 4.
    driver.Step(30);
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    EXPECT_NEAR(object->transform().position().y, 2.0f, 1e-4f);
    driver.Step(15);
    EXPECT_EQ(object->transform().position(), Vector3(4, 2, 0));
}

TEST_F(FeedbackPlayerTest, RelativePointsAreOffsetsFromWhereTheTargetStands) {
    object->transform().SetPosition({1, 1, 0});
    auto& move = Move(3.0f, 0.25f);
    move.relative = true;
    // Drops the start set by Move, so the object sets out from where it stands. The destination is
    // an offset: 1 + 3 gives x = 4 and y stays 1, where an absolute point would give (3, 0, 0).
    move.start = {};
    player->Play();
    driver.Step(15);
    EXPECT_EQ(object->transform().position(), Vector3(4, 1, 0));
}

TEST_F(FeedbackPlayerTest, AwaitingAPlayResumesWhenItEnds) {
    Move(1.0f, 0.25f);
    bool resumed = false;
    // The pointers are passed as parameters because a coroutine keeps its parameters in its own
    // frame. Captures would live in the temporary lambda, which is gone before the coroutine
    // resumes.
    [](FeedbackPlayer* p, bool* flag) -> Engine::Task<void> {
        co_await p->PlayAsync();
        *flag = true;
    }(player, &resumed)
                                             .Forget();
    Engine::Task<void> again;
    player->Events.OnComplete += [&] {
        // The count limits this to the first completion; without it, the end of the second play
        // would start a third.
        if (!again.IsCompleted() && completions == 1) {
            again = player->PlayAsync(); // the next play, started from the completion
        }
    };
    driver.Step(14);
    EXPECT_FALSE(resumed);
    driver.Step();
    EXPECT_TRUE(resumed);
    // The second play began while the first was completing. Its task must not be finished along
    // with those that waited for the first.
    EXPECT_FALSE(again.IsCompleted()) << "waits for its own play";
    driver.Step(15);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(FeedbackPlayerTest, RoutineWaitsForThePlayToEnd) {
    struct Waiter : Engine::Behaviour {
        // -1 marks a routine that has not resumed yet.
        std::int64_t resumedAt = -1;
        Engine::Routine Run(FeedbackPlayer* p) {
            co_await p->PlayRoutine(Vector3::zero(), 1.0f);
            resumedAt = Engine::Time::frameCount();
        }
    };
    Move(1.0f, 0.25f);
    auto* waiter = GameObject::Create("Marker")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run(player));
    // StartCoroutine runs the routine up to its first wait at once, so the play has begun before a
    // frame has passed.
    EXPECT_TRUE(player->IsPlaying());
    // The 0.25 s move completes on frame 15; the waiting routine goes on in frame 16.
    driver.Step(15);
    EXPECT_EQ(completions, 1);
    driver.Step();
    EXPECT_EQ(waiter->resumedAt, 16) << "resumes in the routine phase after the play ended";
}

TEST_F(FeedbackPlayerTest, CooldownSkipsAFeedbackPlayedAgainTooSoon) {
    auto& sound = player->AddFeedback<Engine::SoundFeedback>();
    sound.timing.cooldown = 0.5f;
    // The plays start at 0, 0.2, 0.4 and 0.6 s. The sound is skipped at 0.2 and 0.4 s and heard
    // again at 0.6 s, so the cooldown counts from the last time it really played, not from a
    // skipped attempt.
    for (int i = 0; i < 4; ++i) {
        player->Play();
        driver.Step(12);
    }
    EXPECT_EQ(sound.timesPlayed(), 2) << "at 0 and 0.6 s; 0.2 and 0.8 s are too soon";
}

TEST_F(FeedbackPlayerTest, StopEndsThePlayWithoutCompletion) {
    Move(10.0f, 0.5f);
    int stops = 0;
    player->Events.OnStop += [&] { ++stops; };
    Engine::Task<void> done = player->PlayAsync();
    driver.Step(15);
    player->Stop();
    // The object stays where the stop caught it, halfway to 10, and neither snaps to an end nor
    // moves on in the frames below.
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_FALSE(player->IsPlaying());
    // Stop finishes the waiting task as a success although OnComplete is not raised, so an
    // awaiting caller cannot tell the two endings apart from the task alone.
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    driver.Step(60);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(FeedbackPlayerTest, DestroyedPlayerDropsItsPlayWithoutCallingBack) {
    Move(10.0f, 0.5f);
    int stops = 0;
    player->Events.OnStop += [&] { ++stops; };
    Engine::Task<void> done = player->PlayAsync();
    driver.Step(5);
    Engine::Object::Destroy(object);
    driver.Step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(stops, 0);
    // Unlike Stop, destroying the player cancels the task and raises neither event.
    EXPECT_TRUE(done.IsCanceled());
}

TEST_F(FeedbackPlayerTest, DestroyFeedbackRemovesItsObjectAndThePlayStillCompletes) {
    GameObject* number = GameObject::Create("Number");
    auto& destroy = player->AddFeedback<Engine::DestroyFeedback>();
    // The target is a separate object, so the player outlives it and can still complete.
    destroy.target = number;
    destroy.SetInitialDelay(0.1f);
    // The reference turns false once the object is destroyed, which lets the test ask about it
    // without touching the raw pointer.
    Engine::Ref<GameObject> ref(number);
    player->Play();
    // 0.1 s are six frames. The feedback acts at the end of its delay and the play completes in
    // that same frame.
    driver.Step(6);
    EXPECT_FALSE(ref);
    EXPECT_EQ(completions, 1);
}

} // namespace
