/*
 * Deals cards into the level-up popup and checks the slots, tutorial hands, locks, clicks and
 * pause that follow. Most tests build the popup from the kPopup text through OpenWith, which opens
 * it without data, hands it gameSettings and then sends the cards; the last test loads the shipped
 * prefabs instead. Tutorial results depend on progression->executed, which must be set before the
 * cards are dealt, and are read back from progression->reported. Click tests bind an ApplyingLevel
 * to the bus, which answers a click with a CardAppliedEvent unless the card adds an ingredient.
 */
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Features/UI/Popups/InGameLevelUp/Views/Impl/InGameLevelUpPopupView.h"
#include "Features/UI/Popups/PopupFixture.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Features::UI::Popups::InGameLevelUp::Views::Impl::InGameLevelUpPopupView;
using Features::ViewManagement::MakeViewArguments;
using namespace PopupTests;
namespace GlobalEvents = Features::Events::GlobalEvents;
namespace CardDtos = Features::GameLevel::Data::CardDtos;
using CardView = InGameLevelUpPopupView::CardView;
using CardList = InGameLevelUpPopupView::CardList;
using Features::Progression::Data::CardType;

namespace {

// Tutorial steps (in the game settings below): "intro" is executed, so conditions that need it
// (and whose own step is not executed) apply.
const std::string kPopup = R"({"root": {"name": "Popup", "rect": true, "components": [
    {"type": "InGameLevelUpPopupView", "fields": {
      "_layer": "PopupView",
      "_cardsContainer": {"object": "Popup/Cards"},
      "_cardsLayoutGroup": {"object": "Popup/Slots"},
      "_cardsShownGenericProgressionId": "cards_shown",
      "_cardsClickedGenericProgressionId": "cards_clicked",
      "_levelUpHeader": {"object": "Popup/Header"},
      "_selectedCardPoint": {"object": "Popup/Selected"}}}],
    "children": [
      {"name": "Header"},
      {"name": "Slots", "rect": true, "transform": {"sizeDelta": [600, 200]},
       "components": [{"type": "HorizontalLayoutGroup"}]},
      {"name": "Cards", "rect": true, "transform": {"anchoredPosition": [0, -300]},
       "children": [{"name": "Placeholder", "rect": true, "components": [
         {"type": "DefaultInGameCardViewComponent", "fields": {"_button": {"object": "Popup/Cards/Placeholder", "component": "Button"}}},
         {"type": "Button"}]}]},
      {"name": "Selected", "rect": true}]}})";

// Adds to the popup fixture a service locator, tutorial settings and helpers that make one offer
// of each card kind.
class LevelUpPopupTest : public PopupTest {
  protected:
    LevelUpPopupTest() {
        progression->executed = {"intro"};
        auto* locator =
            Engine::GameObject::Create("Locator")->AddComponent<Features::ServiceLocator::GameSceneServiceLocator>();
        // The bus and progression are base class members, so they already exist here, and the
        // locator shares the same two objects that the popup is constructed with.
        locator->Construct(progression, bus, nullptr, nullptr);
        gameSettings = Engine::CreateObject<Features::GameLevel::Data::GameSettings>();
        UseTutorial(CardType::Tower);
    }

    // Builds three conditions. The first id is the step that must be executed, the third is the
    // one reported when the hand is shown. With executed = {"intro"} only the laser condition
    // applies, with {"type_step"} only the card type one, and the cannon one waits for "later",
    // which no test marks as executed. Each call replaces the tutorial in the shared gameSettings,
    // so call it before OpenWith.
    void UseTutorial(CardType cardType) {
        Features::Progression::Data::TowerCardByStringIdTutorialConditions laser;
        laser.SetIds("intro", "", "laser_hand");
        // Upper case on purpose of the match: the tests offer "laser" and "Laser", so a hand on
        // either shows that case is ignored.
        laser.SetTowerStringIdToShowHand("LASER");
        Features::Progression::Data::TowerCardByStringIdTutorialConditions cannon;
        cannon.SetIds("later", "", "never");
        cannon.SetTowerStringIdToShowHand("cannon");
        Features::Progression::Data::CardByTypeTutorialConditions byType;
        byType.SetIds("type_step", "", "type_hand");
        byType.SetCardType(cardType);
        Features::GameLevel::Data::TutorialSettings tutorial;
        tutorial.SetTowerCardByStringIdTutorialConditions({laser, cannon});
        tutorial.SetCardByTypeTutorialConditions({byType});
        gameSettings->SetTutorialSettings(std::move(tutorial));
    }

    // Each call makes a new object, so two offers with the same id can still be told apart by
    // pointer. The offer helpers all use the fixture's view, and pass level 1 for something new
    // and level 2 for an upgrade.
    std::shared_ptr<CardDtos::BuildNewTowerInGameCardDto> Build(const std::string& id) const {
        return std::make_shared<CardDtos::BuildNewTowerInGameCardDto>(
            Features::GameLevel::Data::Towers::InGameTowerLevelsSettingsItem(id, 1), view, id, false);
    }
    std::shared_ptr<CardDtos::UpgradeTowerInGameCardDto> UpgradeTower(const std::string& id) const {
        return std::make_shared<CardDtos::UpgradeTowerInGameCardDto>(
            Features::GameLevel::Data::Towers::InGameTowerLevelsSettingsItem(id, 2), nullptr, view, id);
    }
    std::shared_ptr<CardDtos::AddIngredientInGameCardDto> AddIngredient(const std::string& id) const {
        return std::make_shared<CardDtos::AddIngredientInGameCardDto>(
            Features::GameLevel::Data::Ingredients::InGameIngredientLevelsSettingsItem(id, 1), id, view, false);
    }
    std::shared_ptr<CardDtos::UpgradeIngredientInGameCardDto> UpgradeIngredient(const std::string& id) const {
        return std::make_shared<CardDtos::UpgradeIngredientInGameCardDto>(
            Features::GameLevel::Data::Ingredients::InGameIngredientLevelsSettingsItem(id, 2), nullptr, view, id);
    }

    /// Opens empty, hands over the game settings as the template would, then deals the cards.
    InGameLevelUpPopupView* OpenWith(const CardList& cards, int level = 2) {
        // Open has already called SetData once with empty arguments, which deals nothing. The
        // settings must be in place before the second SetData, because the hands are given out
        // during the deal.
        auto* popup = Open<InGameLevelUpPopupView>(kPopup);
        popup->SetGameSettings(gameSettings);
        popup->SetData(MakeViewArguments(level, cards));
        return popup;
    }
    // Uses at(), which throws when the popup dealt fewer cards than the test expects, instead of
    // reading past the end.
    static CardView& Card(InGameLevelUpPopupView& popup, std::size_t index) { return *popup.CardViews().at(index); }
    static bool HandShown(CardView& card) { return card.transform().Find("Hand/Pointer")->gameObject().activeSelf(); }
    static bool LookedDisabled(CardView& card) { return card.transform().Find("Disabled")->gameObject().activeSelf(); }
    // Raises the button's click event directly, without pointer input. The bus handlers run inside
    // this call, so their effects can be checked as soon as it returns.
    static void ClickCard(CardView& card) { card.GetComponent<Engine::Button>()->onClick().Invoke(); }

    // The card visual shared by all offers made here. It carries the child objects the tests look
    // up by path, such as Hand/Pointer, Disabled and MoveToSlot.
    Features::GameLevel::Data::CardViewPrefab view = CardViewTests::FullCardView();
    Engine::Ref<Features::GameLevel::Data::GameSettings> gameSettings;
};

/// Answers every card click as level management does for cards applied at once.
struct ApplyingLevel {
    std::shared_ptr<Core::Services::Events::IEventBus> bus;
    // Where an applied card flies to; when null, the card gets no flight.
    Engine::Ref<Engine::Transform> point;
    std::vector<std::shared_ptr<Features::GameLevel::Data::Cards::AInGameCardViewDto>> clicked;
    // Records the click first and then answers it within the same publish, so the popup has seen
    // both events by the time ClickCard returns. An added ingredient gets no answer, since it
    // still needs a tower; the test publishes that event itself.
    void OnClicked(GlobalEvents::InGameCardClickedEvent& event) {
        clicked.push_back(event.CardViewDto());
        if (!std::dynamic_pointer_cast<CardDtos::AddIngredientInGameCardDto>(event.CardViewDto())) {
            bus->Publish(GlobalEvents::CardAppliedEvent(point));
        }
    }
};

TEST_F(LevelUpPopupTest, DealsOneCardPerOfferIntoNamedSlotsWithStaggeredMoves) {
    struct Case {
        CardList cards;
        std::vector<float> delays;
    };
    // Each card waits 0.4 longer than the one before it: index 2 gets 2 * 0.4 = 0.8, and a single
    // card starts with no delay.
    for (const Case& c : {Case{{Build("laser"), Build("cannon"), AddIngredient("frost")}, {0.0f, 0.4f, 0.8f}},
                          Case{{Build("laser")}, {0.0f}}}) {
        InGameLevelUpPopupView* popup = OpenWith(c.cards);

        ASSERT_EQ(popup->CardViews().size(), c.cards.size());
        Engine::Transform* slots = popup->transform().Find("Slots");
        ASSERT_EQ(slots->children().size(), c.cards.size());
        for (std::size_t k = 0; k < c.cards.size(); ++k) {
            CardView& card = Card(*popup, k);
            EXPECT_EQ(card.CardViewDto(), c.cards[k]);
            // A card is not a child of its slot. It sits under Cards and moves towards the slot
            // object, which belongs to the layout group under Slots.
            EXPECT_EQ(card.transform().parent(), popup->transform().Find("Cards"));
            // No frame has run since the deal, so the cards still have the zero scale they start
            // from. Stepping the driver before this line would change the result.
            EXPECT_EQ(card.transform().localScale(), Engine::Vector3::zero());
            EXPECT_EQ(slots->children()[k]->gameObject().name(), "CardSlot_" + std::to_string(k));
            EXPECT_EQ(popup->CardSlot(card), Engine::Ref<Engine::Transform>(slots->children()[k]));
            auto& move = *card.transform().Find("MoveToSlot")->gameObject().GetComponent<Engine::FeedbackPlayer>();
            EXPECT_TRUE(move.IsPlaying());
            EXPECT_FLOAT_EQ(move.Feedbacks()[0]->timing.initialDelay, c.delays[k]);
            EXPECT_EQ(move.GetFeedback<Engine::PositionFeedback>()->destination.transform,
                      Engine::Ref<Engine::Transform>(slots->children()[k]));
        }
        // The placeholder is only marked for destruction at this point, so Find still reaches it.
        EXPECT_TRUE(popup->transform().Find("Cards/Placeholder")->gameObject().IsDestroyRequested())
            << "placeholders are cleared";
        driver.Step(1);
    }
}

TEST_F(LevelUpPopupTest, TheHeaderShowsFromLevelTwoAndBadArgumentsLeaveThePopupEmptyButPaused) {
    EXPECT_FALSE(OpenWith({Build("laser")}, 1)->transform().Find("Header")->gameObject().activeSelf());
    EXPECT_TRUE(OpenWith({Build("laser")}, 2)->transform().Find("Header")->gameObject().activeSelf());

    // Three kinds of bad input: no arguments, a float where the level must be an int, and a vector
    // of the concrete card type instead of CardList. The types have to match exactly; nothing is
    // converted, so none of them deals a card or makes a slot.
    for (const auto& args :
         {Features::ViewManagement::ViewArguments{}, MakeViewArguments(2.0f, CardList{Build("a")}),
          MakeViewArguments(2, std::vector<std::shared_ptr<CardDtos::BuildNewTowerInGameCardDto>>{Build("a")})}) {
        auto* popup = Open<InGameLevelUpPopupView>(kPopup, args);
        EXPECT_TRUE(popup->CardViews().empty());
        EXPECT_TRUE(popup->transform().Find("Slots")->children().empty());
    }
    driver.Step(1);
    EXPECT_TRUE(time->Holds("InGameLevelUpPopupView"));
}

TEST_F(LevelUpPopupTest, ATowerIdConditionPointsAtTheFirstBuildCardOfThatIdIgnoringCase) {
    // Card 0 has the right id but is an upgrade, card 1 has another id, card 2 is the first build
    // card that matches "LASER" without regard to case, and card 3 matches too late. The hand
    // therefore goes to index 2 alone.
    InGameLevelUpPopupView* popup = OpenWith({UpgradeTower("laser"), Build("cannon"), Build("Laser"), Build("laser")});

    EXPECT_EQ(std::vector<bool>({HandShown(Card(*popup, 0)), HandShown(Card(*popup, 1)), HandShown(Card(*popup, 2)),
                                 HandShown(Card(*popup, 3))}),
              std::vector<bool>({false, false, true, false}));
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"cards_shown", "laser_hand"}));

    // The list grows with every popup opened in the test, so it is emptied before the second one
    // is compared with a full list.
    progression->reported.clear();
    OpenWith({Build("cannon")});
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"cards_shown", "laser_hand"}))
        << "the hand-shown step is reported even when no card carries the hand";
}

TEST_F(LevelUpPopupTest, WithoutGameSettingsNoCardGetsAHandAndTheTemplateErrorIsLogged) {
    // Passing the cards straight to Open skips SetGameSettings. The card is still dealt and
    // "cards_shown" still reported, but there are no conditions to choose a hand from.
    auto* popup = Open<InGameLevelUpPopupView>(kPopup, MakeViewArguments(2, CardList{Build("Laser")}));
    EXPECT_FALSE(HandShown(Card(*popup, 0)));
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"cards_shown"}));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "no game settings"));
}

TEST_F(LevelUpPopupTest, ACardTypeConditionPointsAtItsKindAndLocksTheOtherKind) {
    // This replaces "intro", so the tower id condition drops out and only the card type condition
    // can give a hand.
    progression->executed = {"type_step"};
    struct Case {
        Features::Progression::Data::CardType type;
        std::vector<bool> hands;
        // Expected IsInteractable for each offer; a card that is not live must also show its
        // Disabled object.
        std::vector<bool> live;
    };
    // Offers: build, upgrade tower, add ingredient, upgrade ingredient, add ingredient.
    for (const Case& c : {Case{Features::Progression::Data::CardType::Tower,
                               {true, false, false, false, false},
                               {true, true, false, false, false}},
                          Case{Features::Progression::Data::CardType::Ingredient,
                               {false, false, true, false, false},
                               {false, false, true, true, true}}}) {
        UseTutorial(c.type);
        // For Tower, index 0 is the first card of the kind and gets the hand, index 1 stays live
        // without one, and 2 to 4 are locked. For Ingredient, the hand goes to index 2, 3 and 4
        // stay live, and 0 and 1 are locked.
        auto* popup = OpenWith(CardList{Build("a"), UpgradeTower("b"), AddIngredient("c"), UpgradeIngredient("d"),
                                        AddIngredient("e")});
        for (std::size_t k = 0; k < 5; ++k) {
            CardView& card = Card(*popup, k);
            EXPECT_EQ(HandShown(card), c.hands[k]) << k;
            EXPECT_EQ(card.IsInteractable(), c.live[k]) << k;
            EXPECT_EQ(LookedDisabled(card), !c.live[k]) << k;
        }
        EXPECT_EQ(progression->reported.back(), "type_hand");
    }
}

TEST_F(LevelUpPopupTest, ACardTypeConditionWithoutACardOfItsKindLocksNothing) {
    progression->executed = {"type_step"};
    struct Case {
        Features::Progression::Data::CardType type;
        CardList cards;
    };
    // Each case offers only cards of the other kind. Locking them would leave the player nothing
    // to click, so a condition with no card to point at must leave every card live.
    for (const Case& c : {Case{Features::Progression::Data::CardType::Tower,
                               CardList{AddIngredient("c"), UpgradeIngredient("d")}},
                          Case{Features::Progression::Data::CardType::Ingredient,
                               CardList{Build("a"), UpgradeTower("b")}}}) {
        UseTutorial(c.type);
        auto* popup = OpenWith(c.cards);
        for (std::size_t k = 0; k < c.cards.size(); ++k) {
            CardView& card = Card(*popup, k);
            EXPECT_FALSE(HandShown(card)) << k;
            EXPECT_TRUE(card.IsInteractable()) << k;
            EXPECT_FALSE(LookedDisabled(card)) << k;
        }
    }
}

TEST_F(LevelUpPopupTest, AnAppliedCardFliesToThePointAndThePopupClosesAndReleasesThePause) {
    Engine::Transform* tower = &Engine::GameObject::Create("Tower")->transform();
    // The handler is bound to the address of level, so level is declared before clicks and is
    // destroyed after it.
    ApplyingLevel level{bus, tower, {}};
    const auto clicks =
        bus->Subscribe<GlobalEvents::InGameCardClickedEvent>(Engine::Bind(&level, &ApplyingLevel::OnClicked));
    InGameLevelUpPopupView* popup = OpenWith({Build("laser"), UpgradeTower("cannon")});
    driver.Step(1);
    ASSERT_TRUE(time->Holds("InGameLevelUpPopupView"));
    CardView& chosen = Card(*popup, 1);
    CardView& other = Card(*popup, 0);
    // The tutorial puts its hand on card 0, the laser, so the chosen card is given one here.
    // Without it, the later check that the click hides the hand would pass even if nothing was
    // hidden.
    chosen.ShowTutorialHand();

    // This one call runs the whole chain: the card's click is published, level answers with
    // CardAppliedEvent, and the popup starts the flight and begins to close.
    ClickCard(chosen);

    ASSERT_EQ(level.clicked.size(), 1u);
    EXPECT_EQ(level.clicked[0], chosen.CardViewDto());
    EXPECT_FALSE(other.IsInteractable());
    EXPECT_FALSE(HandShown(chosen));
    auto& flight = *chosen.transform().Find("MoveToTower")->gameObject().GetComponent<Engine::FeedbackPlayer>();
    EXPECT_TRUE(flight.IsPlaying());
    EXPECT_EQ(flight.GetFeedback<Engine::PositionFeedback>()->destination.transform,
              Engine::Ref<Engine::Transform>(tower));
    // The chosen card no longer counts as showing, which keeps it out of the Hide animation that
    // closing plays on the other cards.
    EXPECT_FALSE(chosen.IsShowing());
    EXPECT_TRUE(other.transform().Find("Hide")->gameObject().GetComponent<Engine::FeedbackPlayer>()->IsPlaying())
        << "closing hides the cards still showing";
    EXPECT_EQ(progression->reported.back(), "cards_clicked");

    RunUntilClosed(popup);
    EXPECT_FALSE(time->Holds("InGameLevelUpPopupView"));
}

TEST_F(LevelUpPopupTest, AnIngredientCardWaitsAsideUntilItsTowerIsChosenAndFurtherClicksAreIgnored) {
    ApplyingLevel level{bus, {}, {}};
    const auto clicks =
        bus->Subscribe<GlobalEvents::InGameCardClickedEvent>(Engine::Bind(&level, &ApplyingLevel::OnClicked));
    InGameLevelUpPopupView* popup = OpenWith({Build("laser"), AddIngredient("frost")});
    driver.Step(60); // dealt: a card still scaled to nothing would not be hidden
    CardView& chosen = Card(*popup, 1);
    CardView& other = Card(*popup, 0);

    ClickCard(chosen);

    // ApplyingLevel does not answer an added ingredient, so the popup stays open with this card
    // selected, and the other card is hidden although the popup is not closing.
    EXPECT_TRUE(popup->WaitingForCardApplication());
    EXPECT_EQ(popup->SelectedCard(), Engine::Ref<CardView>(&chosen));
    auto& aside = *chosen.transform().Find("MoveToSelected")->gameObject().GetComponent<Engine::FeedbackPlayer>();
    EXPECT_TRUE(aside.IsPlaying());
    EXPECT_EQ(aside.GetFeedback<Engine::PositionFeedback>()->start.transform, popup->CardSlot(chosen));
    EXPECT_EQ(aside.GetFeedback<Engine::PositionFeedback>()->destination.transform,
              Engine::Ref<Engine::Transform>(popup->transform().Find("Selected")));
    EXPECT_TRUE(other.transform().Find("Hide")->gameObject().GetComponent<Engine::FeedbackPlayer>()->IsPlaying());

    // Calls the card's handler directly instead of its button, so the check does not depend on the
    // button being switched off.
    other.OnButtonClick();
    EXPECT_EQ(level.clicked.size(), 1u) << "a second click while the card waits is ignored";
    driver.Step(30);
    EXPECT_TRUE(time->Holds("InGameLevelUpPopupView")) << "the game stays paused while the card waits";

    // Plays the part of level management once the tower is chosen. This event ends the waiting and
    // closes the popup, even with a null point.
    bus->Publish(GlobalEvents::CardAppliedEvent(nullptr));
    EXPECT_FALSE(
        chosen.transform().Find("MoveToTower")->gameObject().GetComponent<Engine::FeedbackPlayer>()->IsPlaying())
        << "no point, no fly-out";
    RunUntilClosed(popup);
    EXPECT_FALSE(time->Holds("InGameLevelUpPopupView"));
}

TEST_F(LevelUpPopupTest, TheShippedPopupDealsTheShippedCardsAndClosesOnceACardIsApplied) {
    ApplyingLevel level{bus, {}, {}};
    const auto clicks =
        bus->Subscribe<GlobalEvents::InGameCardClickedEvent>(Engine::Bind(&level, &ApplyingLevel::OnClicked));
    CardList cards;
    // Each card takes its view from a shipped prefab instead of the fixture's card view, so the
    // shipped popup and both card layouts are tried together.
    for (const char* path :
         {"Prefabs/Cards/DefaultCardView.prefab.json", "Prefabs/Cards/NewTowerCardView.prefab.json"}) {
        auto card = std::make_shared<CardViewTests::TestCard>();
        card->name = path;
        card->view = Features::GameLevel::Data::CardViewPrefab(Engine::AssetDatabase::Load<Engine::Prefab>(path));
        cards.push_back(card);
    }
    auto* popup = OpenShipped<InGameLevelUpPopupView>("InGameLevelUpPopup", MakeViewArguments(3, cards));
    // Gives the deal moves time to finish, by which point the cards have grown from scale zero to
    // one.
    driver.Step(60);
    ASSERT_EQ(popup->CardViews().size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(Card(*popup, k).transform().localScale(), Engine::Vector3::one()) << "dealt into its slot";
    }

    // This card is not an added ingredient, so it is applied during the click. The point is null,
    // so the popup closes without a flight.
    ClickCard(Card(*popup, 1));

    ASSERT_EQ(level.clicked.size(), 1u);
    RunUntilClosed(popup);
    // The whole run, from loading the prefabs to closing, must log neither an error nor a warning.
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Warning).empty());
}

} // namespace
