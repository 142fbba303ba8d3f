/*
 * Reads the showcase prefab and its assets from the test content, instantiates it and checks that
 * the live components carry what was authored. The first tests compare plain values of rendering,
 * UI and feedback components. Later ones check references: in a copy they must lead to objects of
 * that copy, while sprites and controllers stay shared between copies. The last ones cover a
 * feedback kind without a registration, a controller driving its animator, and the naming rules
 * for feedback kinds. Objects are found by their path below the root, so renaming or moving one in
 * the prefab breaks these tests.
 */
#include "EngineContentTest.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/Feedbacks/AnimatorParameterFeedback.h"
#include "engine/Animation/Feedbacks/ColorFeedback.h"
#include "engine/Animation/Feedbacks/DestroyFeedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/FlickerFeedback.h"
#include "engine/Animation/Feedbacks/ParticlesFeedback.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/RotationFeedback.h"
#include "engine/Animation/Feedbacks/ScaleFeedback.h"
#include "engine/Animation/Feedbacks/SetActiveFeedback.h"
#include "engine/Animation/Feedbacks/SoundFeedback.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/TextMeshRenderer.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include <gtest/gtest.h>
#include <typeinfo>

using namespace ContentTests;
using namespace Engine;

namespace {

using EngineContentTests = EngineContentTest;

// Feedback is polymorphic, so typeid on the reference yields the type of the actual object and not
// Feedback. The comparison is exact: a class derived from the expected kind would not match.
const std::type_info& KindOf(const Feedback& feedback) {
    return typeid(feedback);
}

// The expected numbers mirror the showcase prefab and its asset files, so the two have to be
// changed together. Where a setter refuses a value, the number here is the one the object ends up
// with.
TEST_F(EngineContentTests, RenderingComponentsAndAssetsGetTheirAuthoredValues) {
    GameObject& root = *Instantiate(Showcase());

    auto& sprite = ComponentAt<SpriteRenderer>(root, "");
    Sprite* tower = sprite.sprite().TryGet();
    // The checks below go through this pointer, so the test stops here when the sprite did not
    // resolve.
    ASSERT_NE(tower, nullptr);
    // Compares addresses, not contents: loading the path again has to return the very sprite that
    // the component already refers to.
    EXPECT_EQ(tower, AssetDatabase::Load<Sprite>("Sprites/Tower.json"));
    EXPECT_EQ(tower->textureRect(), Rect(0.0f, 32.0f, 64.0f, 96.0f));
    EXPECT_EQ(tower->pivot(), Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(tower->pixelsPerUnit(), 32.0f);
    // A colour channel authored as a byte becomes a fraction of 255, so 128 gives about 0.502
    // rather than exactly one half.
    EXPECT_NEAR(sprite.color().a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(sprite.flipX());
    EXPECT_EQ(sprite.drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite.size(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(sprite.sortingLayerName(), "Units");
    EXPECT_EQ(sprite.sortingOrder(), 3);
    ASSERT_TRUE(sprite.sharedMaterial());
    EXPECT_EQ(sprite.sharedMaterial()->blend(), BlendMode::Additive);

    const auto* dot = AssetDatabase::Load<Sprite>("Sprites/Dot.json");
    EXPECT_EQ(dot->shape(), SpriteShape::Circle);
    EXPECT_FLOAT_EQ(dot->pixelsPerUnit(), 100.0f); // 0 is refused by the setter
    EXPECT_EQ(dot->size(), Vector2(0.5f, 0.5f));

    auto& line = ComponentAt<LineRenderer>(root, "Line");
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(line.endWidth(), 0.1f);
    EXPECT_FLOAT_EQ(line.endColor().a, 0.0f);
    EXPECT_FALSE(line.useWorldSpace());
    EXPECT_TRUE(line.loop());

    auto& trail = ComponentAt<TrailRenderer>(root, "Trail");
    EXPECT_FLOAT_EQ(trail.time(), 0.5f);
    EXPECT_FALSE(trail.emitting());

    auto& particles = ComponentAt<ParticleSystem>(root, "Sparks");
    const ParticleMainModule& main = particles.main();
    EXPECT_FALSE(main.looping);
    // A range has to set the mode as well as both ends. With 0.5 and 1.0 stored but a constant
    // mode, the particles would not vary in lifetime.
    EXPECT_EQ(main.startLifetime.mode, MinMax::Mode::RandomBetweenTwoConstants);
    EXPECT_FLOAT_EQ(main.startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(main.startLifetime.max, 1.0f);
    EXPECT_FLOAT_EQ(main.startSpeed.Largest(), 3.0f);
    EXPECT_FLOAT_EQ(main.startSize.min, 0.1f);
    EXPECT_EQ(main.startColor.mode, MinMaxColor::Mode::RandomBetweenTwoColors);
    EXPECT_EQ(main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(main.stopAction, ParticleSystemStopAction::Disable);
    EXPECT_EQ(main.maxParticles, 50);
    // The size is asserted before the second burst is read by index, since a shorter list would be
    // read past its end.
    ASSERT_EQ(particles.emission().bursts.size(), 2u);
    EXPECT_FLOAT_EQ(particles.emission().bursts[1].count.max, 4.0f);
    EXPECT_EQ(particles.emission().bursts[1].cycleCount, 2);
    EXPECT_EQ(particles.shape().shapeType, ParticleSystemShapeType::Sphere);
    EXPECT_EQ(particles.randomSeed(), 7u);
    // The particle system must refer to the same Dot sprite that was loaded by path earlier in
    // this test.
    EXPECT_EQ(particles.sprite().TryGet(), dot);

    auto& label = ComponentAt<TextMeshRenderer>(root, "Label");
    EXPECT_EQ(label.text(), "<b>Hi</b> there");
    EXPECT_FALSE(label.runs().empty()); // parsed as it was set
    EXPECT_FLOAT_EQ(label.fontSize(), 24.0f);
    // The font is dereferenced on the next line, so a missing one has to end the test first.
    ASSERT_TRUE(label.font());
    EXPECT_EQ(label.font()->size(), 48);
    auto& group = ComponentAt<SortingGroup>(root, "Label");
    EXPECT_EQ(group.sortingLayerName(), "UI");
    EXPECT_EQ(group.sortingOrder(), 2);

    auto& camera = ComponentAt<Camera>(root, "Camera");
    EXPECT_TRUE(camera.orthographic());
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 7.0f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 50.0f);
    EXPECT_EQ(camera.rect(), Rect(0.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(camera.backgroundColor(), Color(16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f, 1.0f));

    auto& rig = ComponentAt<VirtualCamera>(root, "Rig");
    EXPECT_EQ(rig.priority(), 20);
    EXPECT_EQ(rig.followOffset(), Vector3(0.0f, 5.0f, -10.0f));
    EXPECT_FLOAT_EQ(rig.lens().orthographicSize, 9.0f);
    EXPECT_FLOAT_EQ(rig.lens().fieldOfView, 60.0f); // left out: the default
}

// As with the rendering values, what is compared is the state after the setters have run, so some
// expected numbers are corrected ones and differ from the authored text.
TEST_F(EngineContentTests, UIComponentsGetTheirAuthoredValues) {
    GameObject& root = *Instantiate(Showcase());

    auto& canvas = ComponentAt<Canvas>(root, "Canvas");
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingLayerName(), "UI");
    EXPECT_EQ(canvas.sortingOrder(), 5);
    EXPECT_FLOAT_EQ(canvas.planeDistance(), 10.0f);
    auto& scaler = ComponentAt<CanvasScaler>(root, "Canvas");
    EXPECT_EQ(scaler.uiScaleMode(), CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.referenceResolution(), Vector2(1080.0f, 1920.0f));
    // In ScaleWithScreenSize mode the scaler works out a factor for the canvas from the screen
    // size. It is switched off so that the canvas's own factor can be compared.
    scaler.SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f); // -1 is refused by the setter
    auto& fade = ComponentAt<CanvasGroup>(root, "Canvas");
    EXPECT_FLOAT_EQ(fade.alpha(), 1.0f); // clamped
    EXPECT_FALSE(fade.blocksRaycasts());

    auto& icon = ComponentAt<Image>(root, "Canvas/Icon");
    EXPECT_EQ(icon.sprite().TryGet(), AssetDatabase::Load<Sprite>("Sprites/Dot.json"));
    EXPECT_EQ(icon.type(), ImageType::Filled);
    EXPECT_EQ(icon.fillMethod(), FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(icon.fillAmount(), 0.25f);
    EXPECT_EQ(icon.fillOrigin(), 1);
    EXPECT_FALSE(icon.fillClockwise());
    EXPECT_TRUE(icon.preserveAspect());
    EXPECT_FALSE(icon.raycastTarget());

    auto& title = ComponentAt<Text>(root, "Canvas/Title");
    EXPECT_EQ(title.plainText(), "Gold "); // parsed as it was set: the inline sprite is a run of its own
    EXPECT_FLOAT_EQ(title.fontSize(), 30.0f);
    EXPECT_EQ(title.fontStyle(), FontStyle::Bold);
    EXPECT_EQ(title.alignment(), TextAnchor::MiddleCenter);
    // The sprite asset is what the inline sprite of the text draws from. It has to be present
    // before its entries are counted.
    ASSERT_TRUE(title.spriteAsset());
    EXPECT_EQ(title.spriteAsset()->sprites().size(), 2u);
    EXPECT_FALSE(title.wordWrap());

    auto& button = ComponentAt<Button>(root, "Canvas/Play");
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(button.colors().pressedColor, Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f));
    EXPECT_EQ(button.colors().normalColor, Color::white());

    auto& slider = ComponentAt<Slider>(root, "Canvas/Volume");
    EXPECT_FLOAT_EQ(slider.maxValue(), 10.0f);
    // The value is checked together with its maximum: 4 fits a range that ends at 10, while a
    // clamp against a maximum below 4 would have cut it.
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_TRUE(slider.wholeNumbers());
    EXPECT_EQ(slider.direction(), SliderDirection::BottomToTop);

    auto& row = ComponentAt<HorizontalLayoutGroup>(root, "Canvas/Row");
    // Different numbers for the sides reveal a swap between them, which one number used for the
    // whole padding would hide.
    EXPECT_FLOAT_EQ(row.padding().left, 4.0f);
    EXPECT_FLOAT_EQ(row.padding().top, 2.0f);
    EXPECT_FLOAT_EQ(row.padding().right, 0.0f);
    EXPECT_FLOAT_EQ(row.spacing(), 8.0f);
    EXPECT_EQ(row.childAlignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(row.childControlWidth());
    EXPECT_FALSE(row.childForceExpandHeight());
    auto& cell = ComponentAt<LayoutElement>(root, "Canvas/Row/Cell");
    EXPECT_FLOAT_EQ(cell.preferredWidth(), 50.0f);
    EXPECT_FLOAT_EQ(cell.minWidth(), -1.0f);

    auto& grid = ComponentAt<GridLayoutGroup>(root, "Canvas/Grid");
    EXPECT_EQ(grid.cellSize(), Vector2(64.0f, 64.0f));
    EXPECT_EQ(grid.startCorner(), GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid.constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount(), 1); // 0 is raised by the setter

    auto& column = ComponentAt<VerticalLayoutGroup>(root, "Canvas/Column");
    EXPECT_FLOAT_EQ(column.spacing(), 2.0f);
    EXPECT_TRUE(column.reverseArrangement());
}

TEST_F(EngineContentTests, FeedbackListsHoldTheirKindsInOrderWithTheirFields) {
    GameObject& root = *Instantiate(Showcase());
    // The root carries two players that are told apart by position: index 0 is the one that gets
    // played, index 1 a disabled spare holding the remaining kinds. Swapping them in the prefab
    // breaks this test, ExpectSelfContained and the test that plays a copy.
    const auto players = root.GetComponents<FeedbackPlayer>();
    ASSERT_EQ(players.size(), 2u);

    const FeedbackPlayer& main = *players[0];
    EXPECT_EQ(main.timeMode, FeedbackTimeMode::Scaled);
    EXPECT_TRUE(main.canPlayWhilePlaying);
    ASSERT_EQ(main.Feedbacks().size(), 3u);
    // The lookup goes by type, so these checks do not depend on where the feedback stands in the
    // list. The order is checked further down on the spare player.
    const auto* fly = main.GetFeedback<PositionFeedback>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->label, "Fly");
    EXPECT_FLOAT_EQ(fly->timing.duration, 0.5f);
    // The two ends use different forms on purpose: the start is a fixed point and the destination
    // follows a transform, so both ways of writing an endpoint are read.
    EXPECT_EQ(fly->start.kind, PositionEndpoint::Kind::Point);
    EXPECT_EQ(fly->start.point, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(fly->destination.kind, PositionEndpoint::Kind::Transform);
    EXPECT_EQ(fly->curve.ease, Ease::Linear);
    const auto* tint = main.GetFeedback<ColorFeedback>();
    ASSERT_NE(tint, nullptr);
    EXPECT_FLOAT_EQ(tint->timing.initialDelay, 0.1f);
    EXPECT_FLOAT_EQ(tint->timing.duration, 0.2f);
    EXPECT_EQ(main.GetFeedback<SetActiveFeedback>()->atBegin, SetActiveFeedback::State::Inactive);

    const FeedbackPlayer& spare = *players[1];
    EXPECT_FALSE(spare.enabled());
    // The kinds in their authored order. The vector holds pointers because std::type_info cannot
    // be copied.
    const std::vector<const std::type_info*> kinds = {&typeid(ScaleFeedback),     &typeid(RotationFeedback),
                                                      &typeid(ParticlesFeedback), &typeid(AnimatorParameterFeedback),
                                                      &typeid(FlickerFeedback),   &typeid(DestroyFeedback),
                                                      &typeid(SoundFeedback)};
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(spare.Feedbacks().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(KindOf(*spare.Feedbacks()[i]), *kinds[i]) << "feedback " << i;
    }
    const auto* swell = spare.GetFeedback<ScaleFeedback>();
    EXPECT_EQ(swell->mode, ScaleFeedback::Mode::Curve);
    // The explicit curve is optional, and reading through an empty optional is undefined, so its
    // presence is asserted before its length is read.
    ASSERT_TRUE(swell->curve.curve.has_value());
    EXPECT_EQ(swell->curve.curve->length(), 3);
    EXPECT_FLOAT_EQ(swell->timing.duration, 1.0f); // the kind's own default survives
    EXPECT_EQ(spare.GetFeedback<ParticlesFeedback>()->action, ParticlesFeedback::Action::Emit);
    EXPECT_EQ(spare.GetFeedback<AnimatorParameterFeedback>()->parameter, "Attack");
    EXPECT_FALSE(spare.GetFeedback<DestroyFeedback>()->active);
    EXPECT_EQ(spare.GetFeedback<SoundFeedback>()->clip, "Coin");
}

/// Every reference of the tree points into the tree itself; assets are the shared ones.
void ExpectSelfContained(GameObject& root) {
    // The helper is called from several tests and for several trees, so the root's name is added
    // to the failures reported from here.
    SCOPED_TRACE(root.name());
    const FeedbackPlayer& player = ComponentAt<FeedbackPlayer>(root, "");
    const auto* fly = player.GetFeedback<PositionFeedback>();
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // next statement.
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->target.TryGet(), &ObjectAt(root, "Mover").transform());
    EXPECT_EQ(fly->destination.transform.TryGet(), &ObjectAt(root, "Goal").transform());
    EXPECT_EQ(player.GetFeedback<ColorFeedback>()->target.TryGet(), &ComponentAt<Image>(root, "Canvas/Icon"));
    EXPECT_EQ(player.GetFeedback<SetActiveFeedback>()->target.TryGet(), &ObjectAt(root, "Badge"));
    // The spare player is taken with at(), so a copy that lost it throws instead of reading past
    // the end of the list.
    const FeedbackPlayer& spare = *root.GetComponents<FeedbackPlayer>().at(1);
    EXPECT_EQ(spare.GetFeedback<ParticlesFeedback>()->particles.TryGet(), &ComponentAt<ParticleSystem>(root, "Sparks"));
    EXPECT_EQ(spare.GetFeedback<FlickerFeedback>()->target.TryGet(), &ComponentAt<SpriteRenderer>(root, ""));

    const auto& slider = ComponentAt<Slider>(root, "Canvas/Volume");
    EXPECT_EQ(slider.fillRect().TryGet(), &ObjectAt(root, "Canvas/Volume/Fill").transform());
    EXPECT_EQ(slider.handleRect().TryGet(), &ObjectAt(root, "Canvas/Volume/Handle").transform());
    const auto& rig = ComponentAt<VirtualCamera>(root, "Rig");
    EXPECT_EQ(rig.Follow().TryGet(), &ObjectAt(root, "Mover").transform());
    EXPECT_EQ(rig.LookAt().TryGet(), &ObjectAt(root, "Goal").transform());
    EXPECT_EQ(ComponentAt<Canvas>(root, "Canvas").worldCamera().TryGet(), &ComponentAt<Camera>(root, "Camera"));
    EXPECT_EQ(ComponentAt<Button>(root, "Canvas/Play").targetGraphic().TryGet(),
              &ComponentAt<Image>(root, "Canvas/Icon"));

    // Assets follow the opposite rule to scene references: the copy has to hold the same pointer
    // that a load by path returns, not a duplicate of the sprite.
    EXPECT_EQ(ComponentAt<SpriteRenderer>(root, "").sprite().TryGet(),
              AssetDatabase::Load<Sprite>("Sprites/Tower.json"));
    EXPECT_EQ(ComponentAt<Animator>(root, "").runtimeAnimatorController(),
              AssetDatabase::Load<AnimatorController>("Animators/Hero.json"));
}

TEST_F(EngineContentTests, TwoCopiesOfThePrefabAreIndependentTrees) {
    GameObject* first = Instantiate(Showcase());
    GameObject* second = Instantiate(Showcase());
    ExpectSelfContained(*first);
    ExpectSelfContained(*second);
    // Needed besides the two checks above, since those would also pass if both calls had returned
    // one and the same tree.
    EXPECT_NE(&ObjectAt(*first, "Mover"), &ObjectAt(*second, "Mover"));
}

// Here the source of the copy is a live object and not the prefab, so references that already
// point to live objects have to be moved over to the copy.
TEST_F(EngineContentTests, ACopyOfALiveTreePlaysItsFeedbacksOnItsOwnObjects) {
    // The two roots stand 20 units apart, so a feedback that acted on the wrong tree or aimed at
    // the wrong goal shows up in the positions below.
    GameObject* original = Instantiate(Showcase(), Vector3(10.0f, 0.0f, 0.0f), Quaternion::identity());
    GameObject* copy = Instantiate(*original, Vector3(-10.0f, 0.0f, 0.0f), Quaternion::identity());
    ExpectSelfContained(*copy);
    // Both lists must arrive complete, with 3 and 7 entries, before playing the copy says anything
    // about its references.
    ASSERT_EQ(ComponentAt<FeedbackPlayer>(*copy, "").Feedbacks().size(), 3u);
    ASSERT_EQ(copy->GetComponents<FeedbackPlayer>().at(1)->Feedbacks().size(), 7u);
    // State that follows from a value set through a setter follows in the copy too.
    EXPECT_EQ(ComponentAt<Text>(*copy, "Canvas/Title").plainText(), "Gold ");
    EXPECT_FLOAT_EQ(ComponentAt<Animator>(*copy, "").GetFloat("Speed"), 1.5f);

    ComponentAt<FeedbackPlayer>(*copy, "").Play();
    // One second outlasts the authored feedbacks: the move lasts 0.5 s, and the tint ends after
    // its delay of 0.1 s plus 0.2 s, at 0.3 s.
    driver.RunForSeconds(1.0);

    // The copy's root is at -10 and its Goal lies 4 units to the right, so the Mover ends at -10 +
    // 4 = -6. Aiming at the original's Goal would have taken it to 10 + 4 = 14.
    EXPECT_EQ(ObjectAt(*copy, "Mover").transform().position(), Vector3(-6.0f, 0.0f, 0.0f));
    EXPECT_EQ(ComponentAt<Image>(*copy, "Canvas/Icon").color(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(ObjectAt(*copy, "Badge").activeSelf());
    // The original was never played: its Mover still sits at its root's position, its icon is
    // white and its badge is active.
    EXPECT_EQ(ObjectAt(*original, "Mover").transform().position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(ComponentAt<Image>(*original, "Canvas/Icon").color(), Color::white());
    EXPECT_TRUE(ObjectAt(*original, "Badge").activeSelf());
}

/// A kind known only to code: copies keep it, with its references moved into the copy.
class NudgeFeedback : public PositionFeedback {
  public:
    // A Clone inherited from PositionFeedback could not know this type, and the search for a
    // NudgeFeedback in the copy would then find nothing. The copy constructor takes the target
    // over unchanged, so redirecting it is left to Instantiate.
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<NudgeFeedback>(*this); }
};

TEST_F(EngineContentTests, ACopyKeepsAFeedbackKindThatHasNoRegistration) {
    GameObject* original = Instantiate(Showcase());
    auto& player = ComponentAt<FeedbackPlayer>(*original, "");
    // The target is an object of the original tree, which gives the copying step a reference that
    // it has to redirect.
    player.AddFeedback<NudgeFeedback>().target = &ObjectAt(*original, "Badge").transform();

    GameObject* copy = Instantiate(*original);
    const auto* nudge = ComponentAt<FeedbackPlayer>(*copy, "").GetFeedback<NudgeFeedback>();
    ASSERT_NE(nudge, nullptr);
    // The copy's own Badge is expected. Keeping the original's would mean that the reference was
    // copied but not moved.
    EXPECT_EQ(nudge->target.TryGet(), &ObjectAt(*copy, "Badge").transform());
}

TEST_F(EngineContentTests, AnAuthoredControllerDrivesItsAnimator) {
    GameObject& root = *Instantiate(Showcase());
    auto& animator = ComponentAt<Animator>(root, "");
    EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
    EXPECT_EQ(animator.updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    // The starting state is checked before the trigger is set, so the change to Strike below can
    // be put down to the trigger.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    const AnimatorController& controller = *animator.runtimeAnimatorController();
    // The counts are asserted because the following lines read the second state and its first
    // event by index.
    ASSERT_EQ(controller.states.size(), 2u);
    ASSERT_EQ(controller.states[1].clip.events.size(), 1u);
    EXPECT_EQ(controller.states[1].clip.events[0].functionName, "OnHit");
    EXPECT_EQ(controller.states[1].clip.events[0].intParameter, 2);
    EXPECT_TRUE(controller.transitions[1].hasExitTime);

    animator.SetTrigger("Attack");
    // Setting the trigger does not by itself run the state machine. One frame is stepped so that
    // the animator can take the transition.
    driver.Step(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Strike"));
    // Reaching the right state is not enough: a warning that mentions the animator would mean that
    // something in the authored controller was not accepted quietly.
    EXPECT_FALSE(driver.LogCapture().Contains(LogLevel::Warning, "Animator"));
}

// A name and a kind belong to each other one to one. Repeating the same pair is harmless, which
// matters because the fixture registers the classes again before each test, but a second name for
// a kind or a second kind for a name throws.
TEST_F(EngineContentTests, FeedbackKindNamesFollowTheRegistryRules) {
    EXPECT_NO_THROW(RegisterFeedbackKind<PositionFeedback>("PositionFeedback"));
    EXPECT_THROW(RegisterFeedbackKind<PositionFeedback>("Move"), InvalidOperationError);
    EXPECT_THROW(RegisterFeedbackKind<NudgeFeedback>("PositionFeedback"), InvalidOperationError);
}

} // namespace
