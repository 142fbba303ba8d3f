/*
 * Plays the different kinds of feedback through a FeedbackPlayer and checks what they do to
 * position, colour, alpha, scale, an animator parameter and particles. A test adds and sets up its
 * feedbacks, calls Play, steps the driver and compares the target with a value worked out from
 * duration and curve. A frame is 1/60 s, so 15 steps make 0.25 s. Durations and step counts belong
 * together: changing one alone moves the point at which the effect is sampled.
 */
#include "Support/EngineTest.h"
#include "engine/Animation/Feedbacks/AnimatorParameterFeedback.h"
#include "engine/Animation/Feedbacks/ColorFeedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/FlickerFeedback.h"
#include "engine/Animation/Feedbacks/ParticlesFeedback.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/ScaleFeedback.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace EngineTests;
using Engine::Color;
using Engine::FeedbackPlayer;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Feedbacks without an explicit target act on this object, so tests add the sprite or animator to
// it before they call Play.
class FeedbackKindsTest : public EngineTest {
protected:
    GameObject* object = GameObject::Create("Bot");
    FeedbackPlayer* player = object->AddComponent<FeedbackPlayer>();
};

TEST_F(FeedbackKindsTest, UiElementFliesToWhereTheMainCameraShowsAWorldObject) {
    GameObject* eye = GameObject::Create("Main Camera");
    // The conversion goes through the main camera, which is looked up by this tag.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    eye->transform().SetPosition({0, 0, -10});
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    GameObject* card = GameObject::CreateUI("Card", &canvas->transform());
    GameObject* slot = GameObject::CreateUI("Slot", &canvas->transform());
    slot->transform().SetPosition({100, 200, 0});
    GameObject* tower = GameObject::Create("Tower");
    tower->transform().SetPosition({2, 3, 0});

    auto* flight = card->AddComponent<FeedbackPlayer>();
    auto& move = flight->AddFeedback<Engine::PositionFeedback>();
    move.SetDuration(0.1f);
    move.SetStart(&slot->transform());
    // The start lies in the same canvas as the card and is used unchanged. The tower is a world
    // object, so its position has to be turned into a screen point first.
    move.SetDestination(&tower->transform());
    flight->Play();
    EXPECT_EQ(card->transform().position(), Vector3(100, 200, 0)) << "an end inside the canvas is taken as it is";
    driver.Step(6);
    // The expected point comes from the camera itself, so the test does not depend on the screen
    // size. Depth is left out of the comparison.
    const Vector3 seen = camera->WorldToScreenPoint(tower->transform().position());
    EXPECT_NEAR(card->transform().position().x, seen.x, 1e-3f);
    EXPECT_NEAR(card->transform().position().y, seen.y, 1e-3f);
}

TEST_F(FeedbackKindsTest, ColourAndAlphaReachTheirDestinations) {
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    auto* group = GameObject::CreateUI("Panel")->AddComponent<Engine::CanvasGroup>();
    auto& tint = player->AddFeedback<Engine::ColorFeedback>();
    tint.destinationColor = Color::red();
    // With a linear ease, green falls evenly from 1 to 0 and is 0.5 after 15 of the 30 frames.
    // Another ease could give another value at that point.
    tint.curve.ease = Engine::Ease::Linear;
    tint.SetDuration(0.5f);
    auto& fade = player->AddFeedback<Engine::ColorFeedback>();
    // The group is on another object than the player, so it has to be named as the target.
    fade.target = group;
    fade.mode = Engine::ColorFeedback::Mode::Alpha;
    fade.destinationAlpha = 0.0f;
    fade.SetDuration(0.25f);
    player->Play();
    // 0.25 s is halfway through the tint and the very end of the fade, so one step checks both a
    // running and a finished feedback.
    driver.Step(15);
    EXPECT_NEAR(sprite->color().g, 0.5f, 1e-3f);
    EXPECT_EQ(group->alpha(), 0.0f);
    driver.Step(15);
    EXPECT_EQ(sprite->color(), Color::red());
}

TEST_F(FeedbackKindsTest, FlickerAlternatesAndRestoresTheOwnColour) {
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor(Color::blue());
    auto& flicker = player->AddFeedback<Engine::FlickerFeedback>();
    flicker.flickerColor = Color::white();
    flicker.period = 0.2f;
    flicker.SetDuration(0.6f);
    player->Play();
    EXPECT_EQ(sprite->color(), Color::white());
    // The flicker colour comes first in each 0.2 s period and the own colour after it. 0.15 s is
    // late in the first period, 0.22 s is early in the second.
    driver.Step(9); // 0.15 s: the own look
    EXPECT_EQ(sprite->color(), Color::blue());
    driver.Step(4); // 0.22 s: flickering again
    EXPECT_EQ(sprite->color(), Color::white());
    // Stops at 0.22 of 0.6 s, while the flicker colour is showing, so Stop itself has to put the
    // saved blue back.
    player->Stop();
    EXPECT_EQ(sprite->color(), Color::blue());
}

TEST_F(FeedbackKindsTest, ScaleByCurveSwellsAndComesBack) {
    auto& swell = player->AddFeedback<Engine::ScaleFeedback>();
    swell.mode = Engine::ScaleFeedback::Mode::Curve;
    // The curve rises from 0 to 1 at half time and returns to 0. The remap turns 0 into a factor
    // of 1 and 1 into a factor of 1.2.
    swell.curve.curve = Engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    swell.remapZero = 1.0f;
    swell.remapOne = 1.2f;
    swell.SetDuration(0.5f);
    object->transform().SetLocalScale({2, 2, 2});
    player->Play(object->transform().position(), 2.0f);
    driver.Step(15);
    // At the peak the factor is 1.2, a swell of 0.2. Intensity 2 makes that 0.4, so the scale is 2
    // * 1.4 = 2.8. The intensity acts on the swell, not on the whole factor, which would give 2 *
    // 2.4.
    EXPECT_NEAR(object->transform().localScale().x, 2.0f * 1.4f, 1e-3f) << "intensity 2 doubles the swell";
    driver.Step(15);
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(FeedbackKindsTest, ScaleByCurveReplayedMidSwellStartsAgainFromTheRestScale) {
    auto& swell = player->AddFeedback<Engine::ScaleFeedback>();
    swell.mode = Engine::ScaleFeedback::Mode::Curve;
    swell.curve.curve = Engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    swell.remapOne = 1.5f;
    swell.SetDuration(0.5f);
    player->canPlayWhilePlaying = true;
    // Each replay cuts in after 10 of 30 frames, while the object is enlarged. If a replay took
    // the current scale as its base, the growth would pile up over 20 rounds.
    for (int replay = 0; replay < 20; ++replay) {
        player->Play();
        driver.Step(10);
    }
    // The last play has 20 frames left, so 30 are enough to finish it.
    driver.Step(30);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
}

TEST_F(FeedbackKindsTest, AnimatorParameterAndParticlesActWhenTheyBegin) {
    auto* controller = Engine::CreateObject<Engine::AnimatorController>();
    controller->parameters = {{"Hit", Engine::AnimatorControllerParameterType::Bool}};
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The particle system is on a child and the feedback gets no target, so it must be found below
    // the player's object.
    auto* sparks = GameObject::Create("Sparks", &object->transform())->AddComponent<Engine::ParticleSystem>();
    sparks->Stop(); // it plays on awake
    auto& hit = player->AddFeedback<Engine::AnimatorParameterFeedback>();
    hit.parameter = "Hit";
    hit.kind = Engine::AnimatorParameterFeedback::Kind::Bool;
    auto& burst = player->AddFeedback<Engine::ParticlesFeedback>();
    // The burst goes to the position passed to Play, here x = 5, although the parent object stays
    // where it is.
    burst.moveToPlayPosition = true;
    burst.SetInitialDelay(0.1f);
    player->Play({5, 0, 0}, 1.0f);
    // Without a delay the parameter is set inside Play, before a frame has run. The burst waits
    // 0.1 s, which is six frames.
    EXPECT_TRUE(animator->GetBool("Hit"));
    EXPECT_FALSE(sparks->isPlaying());
    driver.Step(6);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->transform().position(), Vector3(5, 0, 0));
}

} // namespace
