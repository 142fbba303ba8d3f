/*
 * Predicts the cards an offer should contain and compares them with what the card service returns.
 * A test fills the settings, seeds the shared random stream and copies its state into a second
 * generator, from which it works out the expected cards in the same order of draws. Comparing the
 * two final states then shows whether the service drew more or fewer numbers than expected. Where
 * the chosen cards depend on chance but their numbers do not, tests count outcomes over many seeds
 * or compare sets. A recording item store supplies the locks and the "new" badge and collects the
 * ids reported as shown.
 */
#include "Features/GameLevel/CardsFixture.h"
#include "Support/CaseName.h"
#include "Features/GameLevel/Services/InGameCardsService.h"
#include "Features/GameLevel/Services/RandomOrder.h"
#include "Support/GameTest.h"
#include "engine/Math/Random.h"
#include "engine/Math/RandomGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <utility>

using namespace GameLevelTests;
using Features::GameLevel::Services::InGameCardsService;
using Features::GameLevel::Services::RandomOrder;

namespace {

// The service is built from the settings and the item store, so both must be declared before it:
// members are initialised in declaration order. Tests change the settings after that point and the
// service works with the changed values.
class InGameCardsServiceTest : public GameTests::GameTest {
  protected:
    GameLevelData::GameSettings* gameSettings = Engine::CreateObject<GameLevelData::GameSettings>();
    GameLevelData::LevelSettings* levelSettings = Engine::CreateObject<GameLevelData::LevelSettings>();
    std::shared_ptr<RecordingItems> items = std::make_shared<RecordingItems>();
    InGameCardsService service{gameSettings, items};
    GameLevelData::CardViewPrefab cardView = CardViewPrefab();

    // Whether towers are built is derived from the list, so an empty list stands for the first
    // offer and a non-empty one for a field with towers. The default player level of 2 matters to
    // presets, which are looked up by player level.
    CardList Generate(int maxCards, const std::vector<Tower*>& towers, bool freePlacement, int playerLevel = 2) {
        const std::vector<Engine::Ref<Tower>> standing(towers.begin(), towers.end());
        return service.GenerateCardsList(*levelSettings, playerLevel, maxCards, standing, {}, freePlacement,
                                         !towers.empty());
    }

    /// Ingredient types I0..I(count-1) with a first level.
    void IngredientTypes(int count) {
        // Each type has level 1 alone and shares one card view, so `count` types yield `count`
        // possible ingredient cards.
        std::vector<GameLevelData::Ingredients::InGameIngredientLevelsSettings*> ingredients;
        for (int i = 0; i < count; ++i) {
            ingredients.push_back(IngredientType("I" + std::to_string(i), {1}, cardView));
        }
        SetIngredientTypes(*gameSettings, ingredients);
    }

    /// `count` keys of a copy of the shared stream, in the order the service draws them.
    static std::vector<float> NextKeys(Engine::RandomGenerator& replay, std::size_t count) {
        // The generator comes in by reference, so a later call carries on where the last one
        // stopped. That lets a test take the keys of several shuffles one after the other from one
        // stream.
        std::vector<float> keys(count);
        for (float& key : keys) {
            key = replay.value();
        }
        return keys;
    }
    /// Indexes 0..n-1 in the stable order of their keys.
    static std::vector<std::size_t> OrderOf(const std::vector<float>& keys) {
        // The result holds list indexes, not ranks: order[0] is the index of the item with the
        // lowest key. Keys 0.5, 0.25, 0.5, 0.25, 0 give 4, 1, 3, 0, 2. The sort must be stable, or
        // equal keys could predict another order than the service's.
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        return order;
    }
};

TEST(RandomOrder, ShuffleSortsByKeyAndKeepsTiesInListOrder) {
    std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    // 'e' has the lowest key; 'b' and 'd' tie at 0.25, 'a' and 'c' at 0.5, and each pair keeps its
    // list order, which gives e, b, d, a, c.
    const std::vector<float> keys{0.5f, 0.25f, 0.5f, 0.25f, 0.0f};
    std::size_t next = 0;
    RandomOrder::Shuffle(list, [&] { return keys[next++]; });
    EXPECT_EQ(list, (std::vector<char>{'e', 'b', 'd', 'a', 'c'}));
    // One key per element, drawn once. Drawing inside the comparison would use a number of keys
    // that depends on the sort, and a seeded replay could not follow it.
    EXPECT_EQ(next, keys.size());
}

// The first offer draws one key per unlocked tower in pool order and keeps the first slots of
// the stable key order; a kept tower without a first level drops out after taking its slot.
TEST_F(InGameCardsServiceTest, FirstOfferIsASeededReplayOfTheUnlockedTowers) {
    // The locked type stands in the middle of the pool, so a key drawn for it would shift the keys
    // of the types after it and change the result.
    SetTowerTypes(*gameSettings, {TowerType("A", {1, 2}), TowerType("B", {1}), TowerType("Locked", {1}),
                                  TowerType("NoFirst", {2}), TowerType("E", {1})});
    items->locked = {"Locked"};
    // Must follow the order of the types above without the locked one, because the keys are
    // matched to names by position.
    const std::vector<std::string> unlocked{"A", "B", "NoFirst", "E"};
    bool sawDropOut = false;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        Engine::RandomGenerator replay;
        // The copy is taken after seeding and before the service draws, so both streams start at
        // the same number.
        replay.SetState(Engine::Random::state());
        std::vector<std::string> expected;
        const std::vector<std::size_t> order = OrderOf(NextKeys(replay, unlocked.size()));
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // The slot is lost, not passed on: if NoFirst is among the first three, two cards are
            // expected and the fourth tower is not moved up.
            if (unlocked[order[slot]] != "NoFirst") {
                expected.push_back("BuildNewTower:" + unlocked[order[slot]]);
            }
        }
        sawDropOut = sawDropOut || expected.size() < 3;

        const CardList cards = Generate(3, {}, true);

        EXPECT_EQ(Texts(cards), expected);
        EXPECT_EQ(Engine::Random::state(), replay.state()) << "one draw per unlocked tower";
    }
    // Guards the test itself: if none of the 30 seeds put NoFirst into a kept slot, the drop-out
    // rule would pass without having been exercised.
    EXPECT_TRUE(sawDropOut);
}

// With towers built: one key per built tower, then one per ingredient card, one per tower card,
// then the split draw, which gives the ingredient side 1 or 2 of the 3 slots.
TEST_F(InGameCardsServiceTest, BuiltFieldIsASeededReplayOfUpgradesShufflesAndSplit) {
    SetTowerTypes(*gameSettings,
                  {TowerType("A", {1, 2}), TowerType("B", {1, 2}), TowerType("C", {1}), TowerType("D", {1})});
    IngredientTypes(4);
    Tower* a = StandingTower("A", 1);
    Tower* b = StandingTower("B", 1);
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        Engine::RandomGenerator replay;
        replay.SetState(Engine::Random::state());
        const std::vector<std::string> upgradable{"A", "B"};
        // Two towers can be upgraded but a free placement leaves room for one upgrade card, so the
        // lower of two keys decides between A and B. These keys are the first of the stream. A and
        // B already stand, so C and D are the new types, and they follow the upgrade in the list
        // before it is shuffled.
        std::vector<std::string> towerSide{"UpgradeTower:" + upgradable[OrderOf(NextKeys(replay, 2))[0]] + ":2",
                                           "BuildNewTower:C", "BuildNewTower:D"};
        std::vector<std::string> ingredientSide{"AddIngredient:I0", "AddIngredient:I1", "AddIngredient:I2",
                                                "AddIngredient:I3"};
        // The ingredient keys must be taken before the tower keys. With the two lines swapped,
        // both sides would be sorted by the wrong part of the stream.
        const std::vector<std::size_t> ingredientOrder = OrderOf(NextKeys(replay, ingredientSide.size()));
        const std::vector<std::size_t> towerOrder = OrderOf(NextKeys(replay, towerSide.size()));
        // The upper bound is exclusive, so k is 1 or 2. This is the last draw, made after both
        // shuffles.
        const int k = replay.Range(1, 3);
        std::vector<std::string> expected;
        // Tower cards fill the front of the offer: k = 2 gives one tower card followed by two
        // ingredient cards. Both sides have at least three cards, so the indexes stay in range for
        // either k.
        for (int i = 0; i < 3 - k; ++i) {
            expected.push_back(towerSide[towerOrder[static_cast<std::size_t>(i)]]);
        }
        for (int i = 0; i < k; ++i) {
            expected.push_back(ingredientSide[ingredientOrder[static_cast<std::size_t>(i)]]);
        }

        EXPECT_EQ(Texts(Generate(3, {a, b}, true)), expected);
        EXPECT_EQ(Engine::Random::state(), replay.state());
    }
}

struct SplitCase {
    const char* name;
    // Counts the upgrade of the standing tower too, so 2 means one upgrade and one new type.
    int towerCards;
    int ingredientCards;
    int maxCards;
    // Holds one pair if the split is forced and two if chance decides; the size also selects
    // whether the frequencies are checked.
    std::set<std::pair<int, int>> outcomes; // (tower cards, ingredient cards) kept
};

class CardSplitTest : public InGameCardsServiceTest, public ::testing::WithParamInterface<SplitCase> {};

// Tower cards: one upgrade of the standing tower plus new types; ingredient cards: one per type.
TEST_P(CardSplitTest, SlotsSplitBetweenTowerAndIngredientCardsWithEqualChances) {
    const SplitCase split = GetParam();
    // S stands at level 1, so a second level makes it upgradable and yields the first tower card.
    // For a case without tower cards it has no second level, and being on the field it is not
    // offered as a new tower either.
    std::vector<GameLevelData::Towers::InGameTowerLevelsSettings*> towers{
        TowerType("S", split.towerCards > 0 ? std::vector<int>{1, 2} : std::vector<int>{1})};
    for (int i = 1; i < split.towerCards; ++i) {
        towers.push_back(TowerType("T" + std::to_string(i), {1}));
    }
    SetTowerTypes(*gameSettings, towers);
    IngredientTypes(split.ingredientCards);
    Tower* standing = StandingTower("S", 1);
    std::map<std::pair<int, int>, int> seen;
    // Two equally likely outcomes should each come up about 200 times, and the check allows 40
    // either way. The seeds are fixed, so the counts do not vary from run to run.
    constexpr int Runs = 400;
    for (int seed = 0; seed < Runs; ++seed) {
        Engine::Random::InitState(seed);
        const CardList cards = Generate(split.maxCards, {standing}, true);
        const auto ingredients = std::count_if(cards.begin(), cards.end(), [](const auto& card) {
            return GameLevelData::Cards::InGameCardSummary::Kind(*card) == "AddIngredient";
        });
        const auto firstIngredient = std::find_if(cards.begin(), cards.end(), [](const auto& card) {
            return GameLevelData::Cards::InGameCardSummary::Kind(*card) == "AddIngredient";
        });
        // From the first ingredient card to the end there may be no tower card. Without an
        // ingredient card the range is empty and the check holds.
        ASSERT_TRUE(std::all_of(firstIngredient, cards.end(), [](const auto& card) {
            return GameLevelData::Cards::InGameCardSummary::Kind(*card) == "AddIngredient";
        })) << "tower cards come first";
        ++seen[{static_cast<int>(cards.size() - static_cast<std::size_t>(ingredients)), static_cast<int>(ingredients)}];
    }
    std::set<std::pair<int, int>> outcomes;
    for (const auto& [outcome, count] : seen) {
        outcomes.insert(outcome);
        // With a single possible outcome the count would be 400, so the even split is checked for
        // pairs alone.
        if (split.outcomes.size() == 2) {
            EXPECT_NEAR(count, Runs / 2, Runs / 10) << outcome.first << "+" << outcome.second;
        }
    }
    EXPECT_EQ(outcomes, split.outcomes);
}

// The ingredient side gets 1 or 2 slots where there is a choice. In NoTowerCard the slots left to
// the tower side stay empty instead of going to ingredients, hence 1 or 2 cards for 3 slots. In
// CardsFillTheSlots the 2 + 1 cards fit exactly and are all kept. In OneSlot the single slot goes
// to the ingredient.
INSTANTIATE_TEST_SUITE_P(Cases, CardSplitTest,
                         ::testing::Values(SplitCase{"MoreCardsThanSlots", 2, 5, 3, {{2, 1}, {1, 2}}},
                                           SplitCase{"NoTowerCard", 0, 5, 3, {{0, 1}, {0, 2}}},
                                           SplitCase{"CardsFillTheSlots", 2, 1, 3, {{2, 1}}},
                                           SplitCase{"FourSlots", 3, 3, 4, {{3, 1}, {2, 2}}},
                                           SplitCase{"OneSlot", 1, 4, 1, {{0, 1}}}),
                         GameTests::CaseName{});

TEST_F(InGameCardsServiceTest, UpgradeCardsAreCappedByWhetherAPlacementIsFree) {
    SetTowerTypes(*gameSettings, {TowerType("U1", {1, 2}), TowerType("U2", {1, 2}), TowerType("U3", {1, 2})});
    const std::vector<Tower*> standing{StandingTower("U1", 1), StandingTower("U2", 1), StandingTower("U3", 1)};
    // Three towers could be upgraded and three slots are open, yet a free placement leaves one
    // upgrade card and a full field two. There are no new types or ingredients to fill the other
    // slots, so the size of the offer is the cap itself.
    for (const auto& [freePlacement, upgrades] : {std::pair{true, 1u}, std::pair{false, 2u}}) {
        SCOPED_TRACE(freePlacement);
        const CardList cards = Generate(3, standing, freePlacement);
        ASSERT_EQ(cards.size(), upgrades);
        for (const auto& card : cards) {
            EXPECT_EQ(GameLevelData::Cards::InGameCardSummary::Kind(*card), "UpgradeTower");
        }
    }
}

// A preset lets only its own ids be upgraded, compared exactly, while the collection finds a
// type whatever the letter case, and a standing type is never built again.
TEST_F(InGameCardsServiceTest, PresetFilterIsExactWhileLookupsIgnoreCase) {
    auto* cannon = TowerType("Cannon", {1, 2});
    auto* laser = TowerType("Laser", {1, 2});
    SetTowerTypes(*gameSettings, {cannon, laser});
    // The preset is for player level 2, the level Generate passes by default; for another level it
    // would not be the one tested.
    levelSettings->SetPlayerLevelToItemCards({GameLevelData::PlayerLevelToItemCard(2, false, {cannon, laser})});
    // The lower-case "cannon" is deliberate: it differs from the preset's "Cannon" in case alone.
    const std::vector<Tower*> standing{StandingTower("cannon", 1), StandingTower("Laser", 1)};

    // Without a free placement two upgrades would be allowed, so the missing cannon is due to the
    // filter and not to the cap.
    EXPECT_EQ(Texts(Generate(3, standing, false)), (std::vector<std::string>{"UpgradeTower:Laser:2"}));

    const std::vector<Engine::Ref<Tower>> towers(standing.begin(), standing.end());
    std::set<std::string> unfiltered;
    // Called directly with an empty filter and room for two, both towers get a card. The set
    // leaves out their order, which depends on the random stream.
    for (const auto& card : service.GetUpgradableTowerCards(towers, 2, {})) {
        unfiltered.insert(GameLevelData::Cards::InGameCardSummary::Text(*card));
    }
    EXPECT_EQ(unfiltered, (std::set<std::string>{"UpgradeTower:Cannon:2", "UpgradeTower:Laser:2"}))
        << "the settings' spelling of the id";

    // With the preset gone and one level per type, no upgrade is possible, so any card returned
    // here would be a new tower of a standing type.
    levelSettings->SetPlayerLevelToItemCards({});
    cannon->SetTowerLevels({GameLevelData::Towers::InGameTowerLevelsSettingsItem("Cannon 1", 1)});
    laser->SetTowerLevels({GameLevelData::Towers::InGameTowerLevelsSettingsItem("Laser 1", 1)});
    EXPECT_EQ(Generate(3, standing, true).size(), 0u) << "no new card for a standing type, in any case";
}

TEST_F(InGameCardsServiceTest, OnlyKeptCardsAreReportedAndTheBadgeIsReadBeforeTheReport) {
    SetTowerTypes(*gameSettings, {TowerType("A", {1}), TowerType("B", {1}), TowerType("C", {1}), TowerType("D", {1}),
                                  TowerType("E", {1})});
    Engine::Random::InitState(7);
    const CardList first = Generate(3, {}, true);
    ASSERT_EQ(first.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& card : first) {
        ids.push_back(card->ItemStringId());
        EXPECT_TRUE(card->ShowAsNew());
        EXPECT_EQ(card->CurrentCardLevel(), 0);
    }
    // The ids are reported in the order of the cards, and the two towers that missed a slot are
    // absent.
    EXPECT_EQ(items->shown, ids);

    // Three of five are drawn again, so at least one id repeats and must have lost its badge. An
    // id that is new this time is reported by this same call, yet its card still shows the badge,
    // which holds only if the badge is read first.
    for (const auto& card : Generate(3, {}, true)) {
        const bool offeredBefore = std::find(ids.begin(), ids.end(), card->ItemStringId()) != ids.end();
        EXPECT_EQ(card->ShowAsNew(), !offeredBefore) << card->ItemStringId();
    }
}

struct NothingCase {
    const char* name;
    int maxCards;
    bool freePlacement;
    bool built;
};

class NoCardTest : public InGameCardsServiceTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NoCardTest, NoSlotOrNoPlacementOffersNothingAndDrawsNothing) {
    const NothingCase nothing = GetParam();
    SetTowerTypes(*gameSettings, {TowerType("A", {1, 2}), TowerType("B", {1})});
    IngredientTypes(2);
    std::vector<Tower*> towers;
    if (nothing.built) {
        towers.push_back(StandingTower("A", 1));
    }
    // Taken after the setup, so that only draws made by the service itself could change the state.
    const Engine::RandomState before = Engine::Random::state();

    EXPECT_TRUE(Generate(nothing.maxCards, towers, nothing.freePlacement).empty());
    EXPECT_EQ(Engine::Random::state(), before);
    EXPECT_TRUE(items->shown.empty());
}

// The last case has slots but neither a placement to build on nor a tower to upgrade. The two
// ingredient types exist there as well, yet without a tower they give no card.
INSTANTIATE_TEST_SUITE_P(Cases, NoCardTest,
                         ::testing::Values(NothingCase{"NoSlot", 0, true, false},
                                           NothingCase{"NegativeSlots", -1, true, false},
                                           NothingCase{"NoSlotWithATower", 0, true, true},
                                           NothingCase{"NegativeSlotsNoFreePlacement", -2, false, true},
                                           NothingCase{"NoFreePlacementNoTower", 3, false, false}),
                         GameTests::CaseName{});

// A record reads its tower when asked: an upgrade card shows the tower's level now and the
// next level's item, and a level's own card view wins over the type's default.
TEST_F(InGameCardsServiceTest, UpgradeCardFollowsItsTowerAndNamesItselfStably) {
    auto* cannon = TowerType("Cannon", {1, 2, 3});
    const GameLevelData::CardViewPrefab ownView = CardViewPrefab();
    // This is a copy of the levels, so the changed view takes effect only once the list is set
    // again below. Index 2 is level 3, the level the card will offer.
    auto levels = cannon->TowerLevels();
    levels[2].SetTowerCardViewPrefab(ownView);
    cannon->SetTowerLevels(levels);
    cannon->SetDefaultCardViewPrefab(cardView);
    SetTowerTypes(*gameSettings, {cannon});
    Tower* tower = StandingTower("Cannon", 2);

    const auto cards = service.GetUpgradableTowerCards({tower}, 1, {});
    ASSERT_EQ(cards.size(), 1u);
    const auto& card = *cards[0];
    EXPECT_EQ(card.CurrentCardLevel(), 2);
    EXPECT_EQ(card.Name(), "Cannon 3");
    EXPECT_FALSE(card.ShowAsNew());
    EXPECT_EQ(card.GetCardViewPrefab(), ownView);
    EXPECT_EQ(GameLevelData::Cards::InGameCardSummary::Text(card), "UpgradeTower:Cannon:3");

    // The card is not generated again: the same object must report 3 after its tower has changed.
    tower->UpgradeTower(
        Engine::GameObject::Create("Next")->AddComponent<Features::Towers::Components::DefaultTowerComponent>(),
        nullptr, 3);
    EXPECT_EQ(card.CurrentCardLevel(), 3);
    Engine::Object::Destroy(&tower->gameObject());
    // The destroyed object goes away during the step; after it the card finds no tower and reports
    // level 0 instead of failing.
    driver.Step(1);
    EXPECT_EQ(card.CurrentCardLevel(), 0);
}

} // namespace
