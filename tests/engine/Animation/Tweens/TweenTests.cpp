/*
 * Runs single tweens on the engine's frame loop and checks their timing, how they end and which
 * callbacks they make. Most tests animate the fixture's float through a getter and a setter, step
 * the driver a counted number of frames at 60 to the second, and compare the float with a
 * hand-worked value. A journal records callback order where that matters. The remaining tests
 * cover tweens bound to engine objects, where the target's lifetime, killing by target and the
 * property being driven come into play.
 */
#include "Support/EngineTest.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace EngineTests;
using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

namespace {

class TweenTest : public EngineTest {
protected:
    float value = 0.0f;
    std::vector<std::string> journal;

    // The getter and setter capture the fixture, so a test may change the float in between and the
    // tween sees it whenever it reads its start. The linear ease makes progress proportional to
    // the frames passed.
    Tween ValueTo(float to, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // Hooks the three callbacks that tell the ways of ending apart: a plain kill leaves no
    // "complete", and a lost target leaves neither "complete" nor "kill".
    Tween Journaled(Tween tween) {
        return tween.OnUpdate([this] { journal.push_back("update"); })
            .OnComplete([this] { journal.push_back("complete"); })
            .OnKill([this] { journal.push_back("kill"); });
    }
};

TEST_F(TweenTest, FirstUpdateComesOnTheFrameAfterTheTweenWasMade) {
    Tween made;
    auto* maker = GameObject::Create("Maker")->AddComponent<Recorder>();
    maker->onUpdate = [&] {
        // Makes the tween once, in the first frame; without the check each later frame would start
        // another one on the same float.
        if (!made.IsSet()) {
            made = ValueTo(1.0f, 1.0f);
        }
    };
    driver.Step();
    EXPECT_EQ(value, 0.0f) << "made during this frame's Update";
    driver.Step();
    EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
    // The 60th moving frame, the 61st in total, because the frame that made the tween did not move
    // it.
    driver.Step(59);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(made.IsActive());
    EXPECT_TRUE(made.IsComplete());
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePausedScaledOneStandsStill) {
    float scaled = 0.0f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Passing true puts this tween on unscaled time, so 30 frames bring it to 0.5 although the
    // time scale is 0.
    ValueTo(1.0f, 1.0f).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    driver.Step(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesWithoutCallingBack) {
    GameObject* object = GameObject::Create("Mover");
    Tween tween = Journaled(Tweens::Move(object->transform(), {10, 0, 0}, 1.0f));
    // Taken while the tween is alive, so that the test can see the task end as canceled and not
    // hang when the target goes.
    Engine::Task<void> done = tween.AsTask();
    driver.Step();
    ASSERT_EQ(journal, (std::vector<std::string>{"update"}));
    Engine::Object::Destroy(object);
    driver.Step(); // still alive during this frame: one more update
    // More frames than the whole second the tween would have needed, so a tween that wrongly lived
    // on would show up in the journal.
    driver.Step(90);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "update"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_TRUE(done.IsCanceled());
    // The tween has to leave the system as well, not merely report itself inactive.
    EXPECT_EQ(Engine::Runtime::Instance().System<Engine::TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndKillCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedValue;
        std::vector<std::string> expectedJournal;
    };
    // Killing with completion adds a second "update" because the jump to the end writes the value
    // once more before "complete" and "kill" are called.
    const Case cases[] = {
        {false, 0.25f, {"update", "kill"}},
        {true, 8.0f, {"update", "update", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "Kill(true)" : "Kill()");
        // The rows share the fixture's float and journal, so both are reset before the next tween
        // reads its start.
        value = 0.0f;
        journal.clear();
        Tween tween = Journaled(ValueTo(8.0f, 32.0f / 60.0f)); // 0.25 per frame
        driver.Step();
        tween.Kill(c.complete);
        EXPECT_NEAR(value, c.expectedValue, 1e-4f);
        EXPECT_EQ(journal, c.expectedJournal);
        EXPECT_FALSE(tween.IsActive());
        driver.Step(5);
        EXPECT_NEAR(value, c.expectedValue, 1e-4f) << "nothing after the kill";
        // A second kill must not complete the tween after all: in the first row the value would
        // jump from 0.25 to 8, and the journal would grow.
        tween.Kill(true); // harmless on a dead tween
        EXPECT_EQ(journal, c.expectedJournal);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayHasPassed) {
    ValueTo(10.0f, 0.5f).SetDelay(0.5f);
    driver.Step(15);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f; // moved by someone else during the delay
    // Frame 30, the end of the half-second delay. The tween takes its start here, so it runs from
    // 5 and not from the 0 it was made with.
    driver.Step(15);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    driver.Step(15);
    // Halfway through the half-second run: 5 + (10 - 5) * 0.5 = 7.5. Had the start been read at
    // creation, this would be 5.
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    driver.Step(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopKindsEndWhereTheirLastCycleEnds) {
    struct Case {
        LoopType type;
        int loops;
        float expected;
    };
    // One cycle goes from 0 to 4. Yoyo turns back on even cycles, so two loops end at 0 and three
    // at 4; Incremental adds the distance again each time, giving 3 * 4 = 12.
    const Case cases[] = {
        {LoopType::Restart, 3, 4.0f},
        {LoopType::Yoyo, 2, 0.0f},
        {LoopType::Yoyo, 3, 4.0f},
        {LoopType::Incremental, 3, 12.0f},
    };
    for (const Case& c : cases) {
        // Packs type and loop count into one number for the trace, which stays readable while the
        // counts are below 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0.0f;
        Tween tween = ValueTo(4.0f, 0.25f).SetLoops(c.loops, c.type);
        EXPECT_FLOAT_EQ(tween.Duration(), 0.25f * static_cast<float>(c.loops));
        // One frame short of the end, as a cycle of 0.25 seconds takes 15 frames: 44 frames for
        // three loops. Together with the single step below, this pins the end to its exact frame.
        driver.Step(15 * c.loops - 1);
        EXPECT_TRUE(tween.IsActive());
        driver.Step();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_NEAR(value, c.expected, 1e-4f);
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    Tween tween = ValueTo(1.0f, 0.1f).SetLoops(-1);
    // A cycle takes 6 frames, so this covers 100 of them.
    driver.Step(600);
    EXPECT_TRUE(tween.IsActive());
    // An endless tween has no last cycle to jump to, so completing it settles on the end value of
    // a cycle.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AwaitingATweenResumesWhenItCompletes) {
    bool resumed = false;
    Tween tween = ValueTo(1.0f, 0.25f);
    // The lambda captures nothing because its closure is gone after this statement while the
    // coroutine still waits. Parameters are kept in the coroutine's own frame, and the pointer
    // refers to a local that outlives the wait.
    [](Tween t, bool* flag) -> Engine::Task<void> {
        co_await t.AsTask();
        *flag = true;
    }(tween, &resumed)
                                   .Forget();
    // The tween needs 15 frames, so the coroutine must still be waiting after 14 and resume within
    // the next one.
    driver.Step(14);
    EXPECT_FALSE(resumed);
    driver.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, KillAllStopsTheTweensOfOneTargetOnly) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween moveA = Tweens::Move(a->transform(), {1, 0, 0}, 1.0f);
    Tween scaleA = Tweens::Scale(a->transform(), 2.0f, 1.0f);
    Tween moveB = Tweens::Move(b->transform(), {1, 0, 0}, 1.0f);
    Tween linked = ValueTo(1.0f, 1.0f).SetLink(a);
    // Counts the move and the scale, whose target is the transform. The linked tween animates a
    // float and merely hangs on the object, so it is left for the call below.
    EXPECT_EQ(Tweens::KillAll(a->transform()), 2);
    EXPECT_EQ(Tweens::KillAll(*a), 1);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(moveB.IsActive());
}

TEST_F(TweenTest, ComponentShortcutsDriveTheirProperty) {
    GameObject* bar = GameObject::CreateUI("Bar");
    auto* image = bar->AddComponent<Engine::Image>();
    auto* text = GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
    auto* group = GameObject::CreateUI("Panel")->AddComponent<Engine::CanvasGroup>();
    text->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    Tweens::FillAmount(*image, 0.25f, 0.25f);
    Tweens::Fade(*text, 0.0f, 0.25f);
    Tweens::Fade(*group, 0.5f, 0.25f);
    Tweens::AnchorPosY(static_cast<Engine::RectTransform&>(bar->transform()), 300.0f, 0.25f);
    // Runs beside the fill tween on the same image, so a new tween must not replace another one
    // that drives a different property.
    Tweens::Color(*image, Engine::Color::red(), 0.25f);
    auto* slider = GameObject::CreateUI("Progress")->AddComponent<Engine::Slider>();
    Tweens::Value(*slider, 0.5f, 0.25f);
    // Exactly the 0.25 seconds the tweens last, so the comparisons below can ask for the end
    // values themselves.
    driver.Step(15);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(text->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.0f)) << "a fade keeps the colour";
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(static_cast<Engine::RectTransform&>(bar->transform()).anchoredPosition(), Engine::Vector2(0, 300));
    EXPECT_EQ(image->color(), Engine::Color::red());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    ValueTo(1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("update failed"); });
    // The tween needs 6 frames and its callback throws on its updates; reaching 1 shows that the
    // exception stopped neither the tween nor the frame loop.
    driver.Step(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(LogHasError("update failed"));
}

} // namespace
