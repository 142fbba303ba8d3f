/*
 * Drives card views made from the two templates of the fixture, one with all the optional parts
 * and one with only a button, and checks what a card does to its child objects. Most tests hand a
 * record to SetData first, because that is what makes a card count as showing, and hiding and
 * flying away depend on that state. Children are looked up by path and judged by their own active
 * flag, text, sprite or feedback player. Destruction and animation need driver steps between the
 * action and the check.
 */
#include "Features/GameLevel/Components/CardViewFixture.h"
#include "Support/GameTest.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace CardViewTests;

namespace {

// Each test gets its own fixture object from the test framework, so the record below starts with
// default values every time.
class CardViewTest : public GameTests::GameTest {
  protected:
    AInGameCardViewComponent* Create(const CardViewPrefab& prefab) { return Engine::Instantiate(prefab, nullptr); }
    // The path is relative to the card and uses slashes for deeper children, as in "Hand/Pointer".
    // It has to name an existing child, since the result is returned as a reference.
    static Engine::GameObject& Part(AInGameCardViewComponent& card, const std::string& path) {
        Engine::Transform* part = card.transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    template <typename T> static T& PartComponent(AInGameCardViewComponent& card, const std::string& path) {
        return *Part(card, path).GetComponent<T>();
    }
    // Collects the flags of the same-named children under "Level" in child order, so position in
    // the result equals position among the stars or markers. It reads each child's own flag, not
    // whether its parents are active.
    static std::vector<bool> ActiveChildren(AInGameCardViewComponent& card, const std::string& name) {
        std::vector<bool> active;
        for (Engine::Transform* child : card.transform().Find("Level")->children()) {
            if (child->gameObject().name() == name) {
                active.push_back(child->gameObject().activeSelf());
            }
        }
        return active;
    }

    std::shared_ptr<TestCard> record = std::make_shared<TestCard>();
};

TEST_F(CardViewTest, SetDataShowsTheRecordOnEveryPart) {
    record->level = 2;
    record->name = "Cannon";
    record->description = "Shoots";
    record->showAsNew = true;
    record->icon = Engine::CreateObject<Engine::Sprite>();
    // The template root is deliberately moved and turned; the checks at the end can then tell a
    // reset to zero position and identity rotation from values that were simply never touched.
    record->visual = ReadPrefab(R"({"root": {"name": "Gem", "transform": {"localPosition": [5, 5, 5],
                                    "localRotation": [0, 90, 0]}}})",
                                "Tests/Gem.prefab.json");
    AInGameCardViewComponent* card = Create(FullCardView());

    card->SetData(record);

    EXPECT_EQ(card->CardViewDto(), record);
    EXPECT_EQ(card->CurrentCardLevel(), 2);
    EXPECT_TRUE(card->IsShowing());
    EXPECT_EQ(PartComponent<Engine::Text>(*card, "Name").text(), "Cannon");
    EXPECT_EQ(PartComponent<Engine::Text>(*card, "Description").text(), "Shoots");
    EXPECT_EQ(PartComponent<Engine::Image>(*card, "Icon").sprite(), record->icon);
    EXPECT_TRUE(Part(*card, "New").activeSelf());
    // With level 2, the stars at indexes 0 and 1 light up and the marker at index 2 shows, which
    // is the next star to reach.
    EXPECT_EQ(ActiveChildren(*card, "Star"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(ActiveChildren(*card, "Marker"), (std::vector<bool>{false, false, true}));
    Engine::Transform* gem = card->transform().Find("Visual/Gem(Clone)");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(gem->localRotation(), Engine::Quaternion::identity());
}

TEST_F(CardViewTest, EmptyRecordValuesKeepTheTemplateButTheBadgeFollowsTheRecord) {
    AInGameCardViewComponent* card = Create(FullCardView());
    // The badge starts inactive in the template. Switching it on first makes the later check prove
    // that SetData turned it off, as showAsNew is false.
    Part(*card, "New").SetActive(true);
    Engine::Sprite* templateIcon = Engine::CreateObject<Engine::Sprite>();
    PartComponent<Engine::Image>(*card, "Icon").SetSprite(templateIcon);
    // The record's icon points to a sprite that is destroyed before use. The step lets the
    // destruction take effect, so the card meets a dead reference rather than one that was never
    // set, and must treat it as empty.
    record->icon = Engine::CreateObject<Engine::Sprite>();
    Engine::Object::Destroy(record->icon.Get());
    driver.Step(1);

    card->SetData(record);

    EXPECT_EQ(PartComponent<Engine::Text>(*card, "Name").text(), "Template");
    EXPECT_EQ(PartComponent<Engine::Text>(*card, "Description").text(), "Template");
    EXPECT_EQ(PartComponent<Engine::Image>(*card, "Icon").sprite(), Engine::Ref<Engine::Sprite>(templateIcon));
    EXPECT_FALSE(Part(*card, "New").activeSelf());
    EXPECT_TRUE(card->transform().Find("Visual")->children().empty());
}

TEST_F(CardViewTest, ABareCardOnlyKeepsTheRecordAndItsLevel) {
    record->level = 3;
    record->name = "Cannon";
    AInGameCardViewComponent* card = Create(BareCardView());

    card->SetData(record);
    // None of these calls has a part to work on in the bare card. They must pass quietly, which
    // the empty warning and error logs confirm.
    card->ShowTutorialHand();
    card->HideTutorialHand();
    card->MoveCardToPoint(&card->transform(), &card->transform(), 1.0f);

    EXPECT_EQ(card->CurrentCardLevel(), 3);
    EXPECT_EQ(card->CardViewDto(), record);
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty());
}

TEST_F(CardViewTest, AClickRaisesButtonClickedWithTheRecordAndTheViewUntilTheViewIsDestroyed) {
    AInGameCardViewComponent* card = Create(FullCardView());
    card->SetData(record);
    struct Recorder {
        std::vector<
            std::pair<std::shared_ptr<Features::GameLevel::Data::Cards::AInGameCardViewDto>, AInGameCardViewComponent*>>
            clicks;
        void OnClick(const AInGameCardViewComponent::CardViewDtoPtr& dto, AInGameCardViewComponent& view) {
            clicks.emplace_back(dto, &view);
        }
    } recorder;
    card->ButtonClicked.Add(Engine::Bind(&recorder, &Recorder::OnClick));
    Engine::Button& button = *card->GetComponent<Engine::Button>();

    // Invoking the button's own event, rather than the card's, covers the whole path from the
    // button through the card to the listener.
    button.onClick().Invoke();
    ASSERT_EQ(recorder.clicks.size(), 1u);
    EXPECT_EQ(recorder.clicks[0].first, record);
    EXPECT_EQ(recorder.clicks[0].second, card);

    // Taking the view down must not raise a click of its own, so the count is still 1 after the
    // step that carries out the destruction.
    Engine::Object::Destroy(&card->gameObject());
    driver.Step(1);
    EXPECT_EQ(recorder.clicks.size(), 1u);
}

TEST_F(CardViewTest, SetInteractableChangesTheDisabledLookOnlyWhenAsked) {
    struct Case {
        bool interactable;
        bool changeVisualState;
        bool disabledShownBefore;
        bool disabledShownAfter;
    };
    // Every row starts with the disabled look opposite to what the interactable value would call
    // for. With changeVisualState false the look therefore has to stay wrong, as in the last row,
    // where an interactable card still shows it; with true it has to flip.
    for (const Case& c : {Case{false, false, false, false}, Case{false, true, false, true},
                          Case{true, true, true, false}, Case{true, false, true, true}}) {
        AInGameCardViewComponent* card = Create(FullCardView());
        Part(*card, "Disabled").SetActive(c.disabledShownBefore);

        card->SetInteractable(c.interactable, c.changeVisualState);

        EXPECT_EQ(card->IsInteractable(), c.interactable);
        EXPECT_EQ(Part(*card, "Disabled").activeSelf(), c.disabledShownAfter)
            << c.interactable << " " << c.changeVisualState;
    }
}

TEST_F(CardViewTest, TheHandShowsAndHidesThroughTheCard) {
    AInGameCardViewComponent* card = Create(FullCardView());
    // The pointer is inactive in the template, so the first check proves that showing it did
    // something.
    card->ShowTutorialHand();
    EXPECT_TRUE(Part(*card, "Hand/Pointer").activeSelf());
    card->HideTutorialHand();
    EXPECT_FALSE(Part(*card, "Hand/Pointer").activeSelf());
}

TEST_F(CardViewTest, AMoveGivesEveryFeedbackTheDelayAndEveryPositionFeedbackItsEnds) {
    AInGameCardViewComponent* card = Create(FullCardView());
    Engine::Transform* from = &Engine::GameObject::Create("From")->transform();
    Engine::Transform* to = &Engine::GameObject::Create("To")->transform();
    // This player holds a position feedback and a scale feedback. The delay must reach both, while
    // only the position feedback takes the two end points.
    Engine::FeedbackPlayer& slotMove = PartComponent<Engine::FeedbackPlayer>(*card, "MoveToSlot");

    card->MoveCardToPoint(from, to, 0.8f);

    EXPECT_TRUE(slotMove.IsPlaying());
    for (const auto& feedback : slotMove.Feedbacks()) {
        EXPECT_FLOAT_EQ(feedback->timing.initialDelay, 0.8f);
    }
    auto* position = slotMove.GetFeedback<Engine::PositionFeedback>();
    EXPECT_EQ(position->start.transform, Engine::Ref<Engine::Transform>(from));
    EXPECT_EQ(position->destination.transform, Engine::Ref<Engine::Transform>(to));
    // The players are separate: a move to a slot must leave the flight to a tower untouched.
    EXPECT_FALSE(PartComponent<Engine::FeedbackPlayer>(*card, "MoveToTower").IsPlaying());
}

TEST_F(CardViewTest, FlyingToATowerEndsShowingAlsoWithoutAPlayer) {
    AInGameCardViewComponent* full = Create(FullCardView());
    AInGameCardViewComponent* bare = Create(BareCardView());
    full->SetData(record);
    bare->SetData(record);

    // The full card goes through the overload that takes points and the bare one through the
    // overload that takes transforms, so both are covered.
    full->MoveCardToTowerPoint(Engine::Vector3(1, 2, 3), Engine::Vector3(4, 5, 6), 0.0f);
    bare->MoveCardToTowerPoint(&bare->transform(), &bare->transform(), 0.0f);

    EXPECT_TRUE(PartComponent<Engine::FeedbackPlayer>(*full, "MoveToTower").IsPlaying());
    EXPECT_EQ(PartComponent<Engine::FeedbackPlayer>(*full, "MoveToTower")
                  .GetFeedback<Engine::PositionFeedback>()
                  ->destination.point,
              Engine::Vector3(4, 5, 6));
    // Showing ends as soon as the flight is ordered, not when it lands: the full card's player is
    // still running here. The bare card has no player and must reach the same state.
    EXPECT_FALSE(full->IsShowing());
    EXPECT_FALSE(bare->IsShowing());
}

TEST_F(CardViewTest, HideCardWithoutAnimationDeactivatesOnceAndSkipsCardsNotShowing) {
    AInGameCardViewComponent* hidden = Create(BareCardView());
    // SetData is needed before HideCard has any effect, as the card that was never shown
    // demonstrates below.
    hidden->SetData(record);
    hidden->HideCard();
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    EXPECT_FALSE(hidden->IsShowing());

    AInGameCardViewComponent* neverShown = Create(BareCardView());
    AInGameCardViewComponent* flown = Create(BareCardView());
    flown->SetData(record);
    flown->MoveCardToTowerPoint(&flown->transform(), &flown->transform(), 0.0f);
    AInGameCardViewComponent* scaledAway = Create(BareCardView());
    scaledAway->SetData(record);
    scaledAway->transform().SetLocalScale(Engine::Vector3::zero());
    // Each card fails a different condition for hiding: one never got a record, one has already
    // flown to a tower, and one has zero scale. All stay active because HideCard returns without
    // deactivating them.
    for (AInGameCardViewComponent* card : {neverShown, flown, scaledAway}) {
        card->HideCard();
        EXPECT_TRUE(card->gameObject().activeSelf()) << card->gameObject().name();
    }
}

TEST_F(CardViewTest, AHideAnimationKeepsTheCardShowingUntilItHasScaledItAway) {
    AInGameCardViewComponent* card = Create(FullCardView());
    card->SetData(record);
    Engine::FeedbackPlayer& hide = PartComponent<Engine::FeedbackPlayer>(*card, "Hide");

    card->HideCard();
    EXPECT_TRUE(hide.IsPlaying());
    EXPECT_TRUE(card->IsShowing());
    EXPECT_TRUE(card->gameObject().activeSelf());

    // The hide feedback lasts 0.1 seconds and ends at scale zero; the limit of 60 keeps the test
    // from waiting forever if the player never stops.
    driver.RunUntil([&] { return !hide.IsPlaying(); }, 60);
    ASSERT_FALSE(hide.IsPlaying());
    // The template lets this player start again even while playing, so the player itself would not
    // refuse a second run. That it stays still shows the card turned the call down because of its
    // zero scale.
    card->HideCard();
    EXPECT_FALSE(hide.IsPlaying()) << "a card scaled to zero is not hidden again";
}

} // namespace
