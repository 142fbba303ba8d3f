/*
 * Drives a tower face frame by frame and reads its two bool parameters back from the animator.
 * Each test gets its own object, animator helper and face, calls Configure before it plays an
 * expression, and then moves the game clock with RunUntilTime. The clock starts at zero, so the
 * absolute times used below also count from the first expression.
 */
#include "Features/Towers/Components/Faces/FaceTestSupport.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Support/GameTest.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Features::Towers::Components::Faces::TowerFace;

namespace {

class TowerFaceTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* object = Engine::GameObject::Create("Face");
    Core::Components::Animations::Impl::AnimatorHelper* helper =
        TowerTests::MakeFaceAnimator(*object, {"Attack", "Hit"}, Engine::AnimatorControllerParameterType::Bool);
    TowerFace* face = object->AddComponent<TowerFace>();

    bool On(const std::string& name) const { return helper->Animator()->GetBool(name); }

    void Configure(float pauseFrom, float pauseTo) {
        TowerFace::Settings settings;
        settings.faceAnimator = helper;
        settings.takeDamageWaitingDurationRandomFrom = pauseFrom;
        settings.takeDamageWaitingDurationRandomTo = pauseTo;
        face->Assemble(settings);
    }

    /// Steps until the game clock reaches `seconds`.
    void RunUntilTime(float seconds) {
        driver.RunUntil([seconds] { return Engine::Time::time() >= seconds; }, 100000);
    }
};

TEST_F(TowerFaceTest, RapidVolleysKeepTheAttackExpressionOnUntilTheDurationAfterTheLast) {
    Configure(0.5f, 1.5f);
    face->PlayAttackAnimation();
    RunUntilTime(0.3f);
    ASSERT_TRUE(On("Attack"));
    face->PlayAttackAnimation();
    const float second = Engine::Time::time();
    // The second volley comes at about 0.3 s and the first would end at 0.5 s. At about 0.75 s the
    // expression can still be on only if the second call started its 0.5 s anew.
    RunUntilTime(second + 0.45f);
    EXPECT_TRUE(On("Attack")) << "the first volley's routine was not replaced";
    RunUntilTime(second + 0.52f);
    EXPECT_FALSE(On("Attack"));
    EXPECT_FALSE(face->IsPlaying("Attack"));
}

TEST_F(TowerFaceTest, HurtExpressionNeverRestartsWhileItShows) {
    Configure(-10.0f, -10.0f); // no pause: only the showing expression holds it back
    face->PlayTakeDamageAnimation();
    RunUntilTime(0.3f);
    face->PlayTakeDamageAnimation();
    // Had the call at 0.3 s restarted the expression, it would stay on until about 0.8 s.
    RunUntilTime(0.52f);
    EXPECT_FALSE(On("Hit")) << "a second damage while showing must not extend it";
    face->PlayTakeDamageAnimation();
    EXPECT_TRUE(On("Hit"));
}

TEST_F(TowerFaceTest, HurtExpressionComesAtOnceThenAtMostOncePerRandomInterval) {
    Configure(0.5f, 1.5f);
    std::vector<float> starts;
    bool wasOn = false;
    float nextEvent = 0.0f;
    while (Engine::Time::time() < 12.0f) {
        if (Engine::Time::time() >= nextEvent) {
            face->PlayTakeDamageAnimation();
            nextEvent += 0.1f;
        }
        // Sampled after the damage call and before the step, so a start carries the time of the
        // frame that asked for it.
        const bool on = On("Hit");
        if (on && !wasOn) {
            starts.push_back(Engine::Time::time());
        }
        wasOn = on;
        driver.Step();
    }
    // Even with the longest gaps, about 2.13 s, starts fall near 0, 2.13, 4.27, 6.4 and 8.53 s, so
    // twelve seconds are enough for five.
    ASSERT_GE(starts.size(), 5u);
    EXPECT_FLOAT_EQ(starts.front(), 0.0f);
    const float frame = 1.0f / 60.0f;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const float gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, 1.0f - frame) << "start " << i;     // the 0.5 s expression plus at least 0.5 s
        EXPECT_LE(gap, 2.1f + 2 * frame) << "start " << i; // at most 1.5 s more, then the next event
    }
}

TEST_F(TowerFaceTest, DestroyedFaceStopsItsExpressionsQuietly) {
    Configure(0.5f, 1.5f);
    face->PlayAttackAnimation();
    face->PlayTakeDamageAnimation();
    // Destroys the component alone, so the animator on the same object can still be read
    // afterwards.
    Engine::Object::Destroy(face);
    driver.Step(60);
    EXPECT_TRUE(On("Attack")) << "stopped routines never come back to set the parameter";
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
}

} // namespace
