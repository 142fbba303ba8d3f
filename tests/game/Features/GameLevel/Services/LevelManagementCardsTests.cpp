/*
 * Follows a level-up from the experience reward to its effect on the field: the level offers
 * cards, asks for the popup, receives the chosen card over the bus and announces the answer with a
 * point. Tests assemble a level with placements, gain levels through rewards, and click cards from
 * recorded offers, also late or out of date. The number and content of the announced points tell
 * whether a choice was carried out, skipped or left unanswered. Other tests cover the end of the
 * level, level-ups without cards and a build that fails.
 */
#include "Features/GameLevel/BattleFixture.h"
#include "Support/CaseName.h"
#include "Features/GameLevel/CardsFixture.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/GameLevel/Services/InGameStatsService.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "Features/Towers/TowerClasses.h"
#include "Features/UI/Popups/InGameLevelUp/Views/IInGameLevelUpPopupView.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameLevelTests;
using Data::WaveType;
using Features::GameLevel::Placements::SpawnTowerService;
using Features::UI::Popups::InGameLevelUp::Views::IInGameLevelUpPopupView;

namespace {

// The fields refer to the children by path from the root, so the object names and the paths must
// be changed together.
constexpr const char* BaseText = R"({"root": {"name": "TowerBase", "components": [
    {"type": "Tower", "fields": {"_towerContainer": {"object": "TowerBase/TowerContainer"},
                                 "_ingredientsContainer": {"object": "TowerBase/Ingredients"}}}],
  "children": [{"name": "TowerContainer"}, {"name": "Ingredients"}]}})";
constexpr const char* CannonText = R"({"root": {"name": "Cannon", "components": [{"type": "DefaultTowerComponent"}]}})";
constexpr const char* FrostText = R"({"root": {"name": "Frost", "components": [{"type": "DefaultIngredient"}]}})";

/// A level with tower placements whose offers are recorded and whose choices go over the bus,
/// as the level-up popup sends them.
class LevelManagementCardsTest : public BattleFixture {
  protected:
    struct Offer {
        int playerLevel;
        // The cards are kept with their offer, so a test can click one after the field has changed
        // and make it stale.
        CardList cards;
    };

    Engine::PrefabRef<Tower> basePrefab = ReadTestPrefab<Tower>(BaseText, "Tests/TowerBase.prefab.json");
    TowerPrefabRef cannonPrefab =
        ReadTestPrefab<Features::Towers::Components::ATowerComponent>(CannonText, "Tests/Cannon.prefab.json");
    SpawnTowerService* towerSpawner = levelObject->AddComponent<SpawnTowerService>();
    Engine::Transform* placements = &Engine::GameObject::Create("Placements", &levelObject->transform())->transform();
    std::vector<Offer> offers;
    // One entry per answered choice, in order. An unset reference marks a choice that changed
    // nothing, so positions in this list match the clicks.
    std::vector<Engine::Ref<Engine::Transform>> appliedPoints;
    Core::Services::Events::Subscription cardApplied;
    std::size_t handlersBeforeStart = 0;

    LevelManagementCardsTest() {
        levelObject->AddComponent<Features::Towers::Components::BulletsContainer>();
        level->LevelUpCardsOffered.Add([this](int playerLevel, const CardList& cards) {
            offers.push_back({playerLevel, cards});
        });
        cardApplied = bus->Subscribe<GlobalEvents::CardAppliedEvent>(
            [this](GlobalEvents::CardAppliedEvent& event) { appliedPoints.push_back(event.Point()); });
    }

    // Call once per test, after changing settings that must hold from the start. The placements
    // must exist before the spawner is assembled with their parent, and the tower types are set
    // before the battle starts.
    void Level(int placementCount, std::vector<GameLevelData::Towers::InGameTowerLevelsSettings*> towerTypes) {
        for (int i = 0; i < placementCount; ++i) {
            auto* placement = Engine::GameObject::Create("Placement" + std::to_string(i), placements);
            placement->transform().SetPosition({static_cast<float>(2 * i), 0, 0});
            placement->AddComponent<Features::Towers::Components::TowerPlacementComponent>();
        }
        SetTowerTypes(*gameSettings, std::move(towerTypes), basePrefab);
        towerSpawner->Assemble({level, gameSettings, &levelObject->transform(), placements});
        // Counted after the spawner is assembled and before the battle starts, so the difference
        // later is what the start itself subscribed.
        handlersBeforeStart = bus->HandlerCount();
        Start({Wave(WaveType::Default, 100.0f, {Bots(1, 1000.0f)})});
    }
    void Click(const std::shared_ptr<GameLevelData::Cards::AInGameCardViewDto>& card) const {
        bus->Publish(GlobalEvents::InGameCardClickedEvent(card));
    }
    void Reward(float amount) const { bus->Publish(GlobalEvents::AddExperienceRewardEvent(amount)); }
    // Returns null for a free placement; an index beyond the placements throws instead of passing
    // for a free one.
    Tower* BuiltTower(std::size_t placement) const {
        return towerSpawner->TowerPlacements().at(placement).second.TryGet();
    }
};

TEST_F(LevelManagementCardsTest, FirstLevelUpOffersBuildCardsAndAClickBuildsOnTheFirstPlacement) {
    Level(2, {TowerType("Cannon", {1, 2}, cannonPrefab), TowerType("Laser", {1}, cannonPrefab)});
    // The first level-up comes at 2 seconds: after 1.9 nothing may be offered, and after 2.1 there
    // must be one offer.
    driver.RunForSeconds(1.9);
    EXPECT_TRUE(offers.empty());
    driver.RunForSeconds(0.2);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].playerLevel, 1);
    std::vector<std::string> texts = Texts(offers[0].cards);
    // Sorted because the order of the cards is random and this test leaves the stream unseeded.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"BuildNewTower:Cannon", "BuildNewTower:Laser"}));
    const auto popups = services.views->ArgumentsOf<IInGameLevelUpPopupView>();
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0].size(), 2u);
    // The view takes its arguments by position: the player level first, then the cards. A wrong
    // type gives null, which the assertion below stops before it is read.
    const int* popupLevel = Features::ViewManagement::ViewArgument<int>(popups[0], 0);
    const CardList* popupCards = Features::ViewManagement::ViewArgument<CardList>(popups[0], 1);
    ASSERT_TRUE(popupLevel && popupCards);
    EXPECT_EQ(*popupLevel, 1);
    EXPECT_EQ(*popupCards, offers[0].cards) << "the popup shows the very cards offered";

    Click(offers[0].cards[0]);

    const Tower* tower = BuiltTower(0);
    ASSERT_NE(tower, nullptr);
    // Either tower may come first, so the built one is compared with the clicked card and not with
    // a fixed name.
    EXPECT_EQ(tower->TowerInfo()->StringId(), offers[0].cards[0]->ItemStringId());
    EXPECT_EQ(tower->TowerInfo()->Level(), 1);
    ASSERT_EQ(appliedPoints.size(), 1u);
    // A successful choice announces the ingredients container of the tower it changed.
    EXPECT_EQ(appliedPoints[0], tower->IngredientsContainer());
    EXPECT_EQ(BuiltTower(1), nullptr);
}

// Offers that pile up before the first is answered keep their cards; each card is checked
// again when chosen, and one whose effect is no longer possible is skipped, still answered.
TEST_F(LevelManagementCardsTest, StaleCardsAreSkippedWhenAppliedAndTheOfferStillCloses) {
    Level(1, {TowerType("Cannon", {1, 2}, cannonPrefab)});
    driver.RunForSeconds(2.1);
    // This reaches level 2 while the first offer is still unanswered. The only placement is still
    // free, so a second build card is offered.
    Reward(15.0f);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(Texts(offers[1].cards), std::vector<std::string>{"BuildNewTower:Cannon"});

    // The first click takes the only placement, which makes the second card impossible to carry
    // out.
    Click(offers[0].cards[0]);
    Click(offers[1].cards[0]);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'BuildNewTower:Cannon' is skipped: no free placement is left"));

    // 35 and 52 are the thresholds of levels 2 and 3. Both offers are made while the tower stands
    // at level 1, so both name level 2, and the first click uses up the second card.
    Reward(35.0f);
    Reward(52.0f);
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(Texts(offers[2].cards), std::vector<std::string>{"UpgradeTower:Cannon:2"});
    EXPECT_EQ(Texts(offers[3].cards), std::vector<std::string>{"UpgradeTower:Cannon:2"});
    Click(offers[2].cards[0]);
    Click(offers[3].cards[0]);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'UpgradeTower:Cannon:2' is skipped: the tower has already reached"));

    const Tower* tower = BuiltTower(0);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->TowerInfo()->Level(), 2);
    EXPECT_EQ(Engine::FindObjectsOfType<Tower>().size(), 1u);
    ASSERT_EQ(appliedPoints.size(), 4u) << "every choice is answered";
    // Clicks 0 and 2 changed the field and carry a point; clicks 1 and 3 were skipped and carry
    // none.
    EXPECT_TRUE(appliedPoints[0] && appliedPoints[2]);
    EXPECT_FALSE(appliedPoints[1].IsSet() || appliedPoints[3].IsSet()) << "nothing changed";

    Engine::Object::Destroy(levelObject);
    // The handlers are counted after a step, once the destroyed level has gone.
    driver.Step(1);
    EXPECT_EQ(bus->HandlerCount(), handlersBeforeStart) << "no handler of the level outlives it";
}

// Each choice comes after the other offer was made: the second card of a type is checked
// against the rules it was offered under, not only against the free room.
TEST_F(LevelManagementCardsTest, StaleCardsOfATypeAlreadyOnTheFieldAreSkipped) {
    Features::Towers::RegisterTowerClasses();
    Engine::Prefab* frostPrefab =
        ReadTestPrefab<Features::Towers::Ingredients::ATowerIngredient>(FrostText, "Tests/Frost.prefab.json").TryGet();
    // Three placements leave room for a second cannon, so its card must be refused for its type
    // and not for lack of space.
    Level(3, {TowerType("Cannon", {1}, cannonPrefab), TowerType("Laser", {1}, cannonPrefab)});
    driver.RunForSeconds(2.1);
    Reward(15.0f);
    ASSERT_EQ(offers.size(), 2u);
    // Both types fit into an offer but in random order, so the card is found by id. The fallback
    // to the first card just gives the function a result on every path.
    auto cannonCard = [](const Offer& offer) {
        for (const auto& card : offer.cards) {
            if (card->ItemStringId() == "Cannon") {
                return card;
            }
        }
        return offer.cards.front();
    };
    Click(cannonCard(offers[0]));
    Click(cannonCard(offers[1]));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'BuildNewTower:Cannon' is skipped: a tower of that type already stands"));
    EXPECT_EQ(BuiltTower(1), nullptr) << "no second cannon";

    // The laser takes the second placement and has no ingredient, so the later frost card would
    // still have a tower to go to and can be refused only for its type.
    Click(std::make_shared<GameLevelData::CardDtos::BuildNewTowerInGameCardDto>(
        GameLevelData::Towers::InGameTowerLevelsSettingsItem("Laser 1", 1, cannonPrefab), GameLevelData::CardViewPrefab(),
        "Laser", false));
    // Each call makes a separate card, as two offers would.
    const auto addFrost = [&] {
        return std::make_shared<GameLevelData::CardDtos::AddIngredientInGameCardDto>(
            GameLevelData::Ingredients::InGameIngredientLevelsSettingsItem("Frost 1", 1, frostPrefab),
            "Frost", GameLevelData::CardViewPrefab(), false);
    };
    Click(addFrost());
    // An ingredient card does not act at once: it waits for a click on a tower, and that click
    // places it.
    bus->Publish(GlobalEvents::TowerClickEvent(BuiltTower(0)));
    ASSERT_TRUE(BuiltTower(0)->HasIngredient());
    Click(addFrost());

    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'AddIngredient:Frost' is skipped: an ingredient of that type is already placed"));
    // A refused card must not leave the spawner waiting, or the next tower click would place the
    // ingredient after all.
    EXPECT_FALSE(towerSpawner->IsIngredientPlacementPending());
    EXPECT_FALSE(BuiltTower(1)->HasIngredient());
    ASSERT_EQ(appliedPoints.size(), 5u) << "every choice is answered";
    // The five answers are cannon, second cannon, laser, frost and second frost, so indexes 1 and
    // 4 are the skipped ones.
    EXPECT_FALSE(appliedPoints[1].IsSet() || appliedPoints[4].IsSet()) << "nothing changed";
}

struct LevelEndCase {
    const char* name;
    bool won;
};

class LevelEndOfferTest : public LevelManagementCardsTest, public ::testing::WithParamInterface<LevelEndCase> {};

// The killing blow can fill the threshold as well: its level-up comes just before the end. The
// offers still open or waiting are withdrawn before the end is announced (and its popup asked
// for), and a level-up after the end offers nothing at all.
TEST_P(LevelEndOfferTest, OffersAreWithdrawnWhenTheLevelEndsAndNoneComesAfter) {
    Level(2, {TowerType("Cannon", {1, 2}, cannonPrefab), TowerType("Laser", {1}, cannonPrefab)});
    std::vector<std::type_index> withdrawnAtTheEnd;
    // Copies the list at the moment the end is announced. Reading it after the test has run on
    // could not tell whether the withdrawal came before or after the announcement.
    auto atTheEnd = [&] { withdrawnAtTheEnd = services.views->withdrawn; };
    level->LevelCompleted.Add(atTheEnd);
    level->LevelFailed.Add(atTheEnd);
    driver.RunForSeconds(2.1);
    // Leaves two offers unanswered, those of levels 1 and 2, so there is something to withdraw.
    Reward(15.0f);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(services.views->withdrawn.empty());

    if (GetParam().won) {
        bus->Publish(GlobalEvents::HotKeyEvents::WinBattleHotKeyPressedEvent{});
    } else {
        mainPoint->TakeDamage(1000.0f);
    }
    // The reward still raises level 3, which shows that experience goes on counting after the end
    // and that only the offer is held back.
    Reward(35.0f);
    driver.RunForSeconds(1.0);

    // One entry for two unanswered offers: the popups are withdrawn together by their view type.
    EXPECT_EQ(withdrawnAtTheEnd, std::vector<std::type_index>{typeid(IInGameLevelUpPopupView)});
    EXPECT_EQ(level->InGameStatsService()->PlayerLevel(), 3);
    EXPECT_EQ(offers.size(), 2u) << "no offer after the end";
    EXPECT_EQ(services.views->ArgumentsOf<IInGameLevelUpPopupView>().size(), 2u);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Info, "a level-up after the level has ended offers no card"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEndOfferTest,
                         ::testing::Values(LevelEndCase{"Won", true}, LevelEndCase{"Failed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoOfferCase {
    const char* name;
    int maxCards;
    int placements;
};

class NoOfferTest : public LevelManagementCardsTest, public ::testing::WithParamInterface<NoOfferCase> {};

// The level-up's progression step is reported all the same.
TEST_P(NoOfferTest, LevelUpWithoutACardOffersNothingButReportsItsStep) {
    gameSettings->SetMaxCardsCount(GetParam().maxCards);
    // Level 1 has no progression id, so a single reported "Second" shows that the step belongs to
    // the level-up to 2.
    levelSettings->SetPlayerLevelToProgressionIds({GameLevelData::PlayerLevelToProgressionId(2, "Second")});
    Level(GetParam().placements, {TowerType("Cannon", {1}, cannonPrefab)});
    driver.RunForSeconds(2.1);
    Reward(15.0f);
    EXPECT_EQ(level->InGameStatsService()->PlayerLevel(), 2);
    EXPECT_TRUE(offers.empty());
    // Not even an empty popup may be requested.
    EXPECT_TRUE(services.views->requests.empty());
    EXPECT_EQ(services.progression->reported, std::vector<std::string>{"Second"});
}

// Without a placement there is nothing to build on and no tower to upgrade, so three slots still
// give no card.
INSTANTIATE_TEST_SUITE_P(Cases, NoOfferTest,
                         ::testing::Values(NoOfferCase{"NoSlot", 0, 1}, NoOfferCase{"NegativeSlots", -1, 1},
                                           NoOfferCase{"NoPlacement", 3, 0}),
                         GameTests::CaseName{});

// The spawner refuses a missing template before it takes the placement; the choice is still
// answered and the level keeps listening for the next one.
TEST_F(LevelManagementCardsTest, FailedBuildLeavesThePlacementFreeAndTheChoiceOpen) {
    // This type has a level but no tower template, so it can be offered although building it must
    // fail.
    auto* broken = TowerType("Broken", {1});
    auto* cannon = TowerType("Cannon", {1}, cannonPrefab);
    Level(1, {broken, cannon});
    // Limits the first offer, at player level 1, to the broken type. It must be set before the 2
    // seconds are up, since the offer is made then.
    levelSettings->SetPlayerLevelToItemCards({GameLevelData::PlayerLevelToItemCard(1, false, {broken})});
    driver.RunForSeconds(2.1);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(Texts(offers[0].cards), std::vector<std::string>{"BuildNewTower:Broken"});

    Click(offers[0].cards[0]);

    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'BuildNewTower:Broken' is skipped"));
    // A placement taken before the template was checked would fail here, and with one placement in
    // the level nothing more could be built.
    EXPECT_FALSE(towerSpawner->ContainsBuiltTowers());
    EXPECT_TRUE(towerSpawner->ContainsFreePlacement());
    ASSERT_EQ(appliedPoints.size(), 1u);
    EXPECT_FALSE(appliedPoints[0].IsSet());

    // The card is made by hand because the offer held just the broken one. Building it on the same
    // placement proves that the failure left nothing behind.
    Click(std::make_shared<GameLevelData::CardDtos::BuildNewTowerInGameCardDto>(
        cannon->TowerLevels()[0], GameLevelData::CardViewPrefab(), "Cannon", false));
    ASSERT_NE(BuiltTower(0), nullptr);
    EXPECT_EQ(BuiltTower(0)->TowerInfo()->StringId(), "Cannon");
    // The failed build is reported as a warning; an error in the log would fail the test.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

} // namespace
