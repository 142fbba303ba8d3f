/*
 * Checks how a type id and a level resolve to a tower template or an ingredient card view when the
 * level, its own template or the whole type may be absent. The tests build a GameSettings object
 * in code, fill its type lists through the shared card helpers and then query its tower and
 * ingredient collections. Out parameters still hold an earlier value when a failing lookup runs,
 * so a lookup that returns false without clearing them is caught.
 */
#include "Features/GameLevel/CardsFixture.h"
#include "Support/GameTest.h"

#include <gtest/gtest.h>

using namespace GameLevelTests;
using GameLevelData::Towers::InGameTowerLevelsSettingsItem;

namespace {

class ItemSettingsTest : public GameTests::GameTest {};

// Types are found by id ignoring case and levels exactly, the first match winning; a level
// without an item still builds from the type's default template but offers no card.
TEST_F(ItemSettingsTest, TowerLookupsTakeTheFirstMatchAndFallBackToTheDefaultTemplate) {
    // Two separate templates are read, so comparing references tells whether a lookup answered
    // with the level's own one or the type's default.
    const TowerPrefabRef levelTemplate = ReadTestPrefab<Features::Towers::Components::ATowerComponent>(
        R"({"root": {"name": "Level", "components": [{"type": "DefaultTowerComponent"}]}})", "Tests/Level.prefab.json");
    const TowerPrefabRef defaultTemplate = ReadTestPrefab<Features::Towers::Components::ATowerComponent>(
        R"({"root": {"name": "Default", "components": [{"type": "DefaultTowerComponent"}]}})",
        "Tests/Default.prefab.json");
    auto* first = TowerType("Cannon", {});
    first->SetTowerLevels({InGameTowerLevelsSettingsItem("first", 1, levelTemplate),
                           InGameTowerLevelsSettingsItem("second", 1),
                           InGameTowerLevelsSettingsItem("no template", 2)});
    first->SetDefaultTowerPrefab(defaultTemplate);
    GameLevelData::GameSettings& settings = *Engine::CreateObject<GameLevelData::GameSettings>();
    // The leading null entry must be skipped, and the later CANNON type, equal to Cannon once case
    // is ignored, must lose to the first.
    SetTowerTypes(settings, {nullptr, first, TowerType("CANNON", {1})});
    const auto& towers = settings.InGameTowersCollectionSettings();

    const GameLevelData::Towers::InGameTowerLevelsSettings* found = nullptr;
    EXPECT_TRUE(towers.TryGetTowerSettings("cAnNoN", found));
    EXPECT_EQ(found, first);
    const InGameTowerLevelsSettingsItem* item = nullptr;
    ASSERT_TRUE(towers.TryGetTowerItem("CANNON", 1, item));
    EXPECT_EQ(item->Name(), "first");
    // At this point item still points at the entry found for level 1, so the null check proves
    // that the failing lookup clears it.
    EXPECT_FALSE(towers.TryGetTowerItem("cannon", 3, item));
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(towers.TryGetTowerSettings("Laser", found));
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(towers.GetTowerPrefab("cannon", 1), levelTemplate);
    EXPECT_EQ(towers.GetTowerPrefab("cannon", 2), defaultTemplate) << "an item without a template";
    EXPECT_EQ(towers.GetTowerPrefab("cannon", 3), defaultTemplate) << "a level without an item";
    EXPECT_FALSE(towers.GetTowerPrefab("Laser", 1).IsSet());
}

// Fire has no item for level 9 and still gives its default view. Bare has an item for level 1 but
// no view from either source, so it counts as not found, just like the unknown type Ice.
TEST_F(ItemSettingsTest, IngredientCardViewIsTheLevelsOwnWhileLiveElseTheTypesDefault) {
    const GameLevelData::CardViewPrefab defaultView = CardViewPrefab();
    const GameLevelData::CardViewPrefab ownView = CardViewPrefab();
    const GameLevelData::CardViewPrefab destroyedView = CardViewPrefab();
    auto* fire = IngredientType("Fire", {1, 2, 3}, defaultView);
    auto levels = fire->IngredientLevels();
    // Index 1 is level 2 and index 2 is level 3. The edits go to a local list, which must be set
    // back on the type.
    levels[1].SetIngredientCardViewPrefab(ownView);
    levels[2].SetIngredientCardViewPrefab(destroyedView);
    fire->SetIngredientLevels(levels);
    auto* bare = IngredientType("Bare", {1}, {});
    GameLevelData::GameSettings& settings = *Engine::CreateObject<GameLevelData::GameSettings>();
    SetIngredientTypes(settings, {fire, bare});
    // Destroyed after level 3 has stored it; the step lets the destruction take effect, so the
    // level's reference is set but resolves to nothing.
    Engine::Object::Destroy(destroyedView.TryGet());
    driver.Step(1);
    const auto& ingredients = settings.TowerIngredientCollectionSettings();

    struct Case {
        const char* id;
        int level;
        bool found;
        GameLevelData::CardViewPrefab view;
    };
    for (const Case& lookup :
         {Case{"fire", 1, true, defaultView}, Case{"FIRE", 2, true, ownView}, Case{"Fire", 3, true, defaultView},
          Case{"Fire", 9, true, defaultView}, Case{"Bare", 1, false, {}}, Case{"Ice", 1, false, {}}}) {
        SCOPED_TRACE(std::string(lookup.id) + " " + std::to_string(lookup.level));
        GameLevelData::CardViewPrefab view = ownView;
        EXPECT_EQ(ingredients.TryGetCardPrefab(lookup.id, lookup.level, view), lookup.found);
        EXPECT_EQ(view.TryGet(), lookup.view.TryGet());
    }
}

} // namespace
