/*
 * Loads shipped ingredient settings from the source tree and puts their prefabs on a tower that is
 * itself built from shipped prefabs, first at level one and then upgraded to level two. The
 * fixture sets the asset root and registers the classes, after which its helpers supply a tower,
 * an ingredient instance and the resulting damage. Errors logged on the way fail the test at its
 * end, even where no single expectation does.
 */
#include "Features/GameClasses.h"
#include "Features/GameLevel/Components/CardViewClasses.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettings.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Ingredients/ProtectTowerIngredient.h"
#include "Features/Towers/TowerClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Runtime/Runtime.h"

#include <gtest/gtest.h>
#include <string>

using Features::GameLevel::Data::Ingredients::InGameIngredientLevelsSettings;
using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Tower;
using Features::Towers::Ingredients::ATowerIngredient;
using Features::Towers::Ingredients::RotatingDamager;

namespace {

class IngredientContentTest : public GameTests::GameTest {
  protected:
    IngredientContentTest() {
        // The relative paths used below are resolved under this root, so it has to be set before
        // the first Load.
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        // The item settings name the default card view.
        Features::GameLevel::Components::RegisterCardViewClasses();
    }
    // The root is static state that outlives the fixture, so it is put back for tests that run
    // later in the same process.
    ~IngredientContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    Tower* BuiltTower() {
        auto* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
        Tower* tower = Engine::Instantiate<Tower>(
            *Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Towers/TowerBase.prefab.json"));
        auto* component = Engine::Instantiate<ATowerComponent>(
            *Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Towers/StraightBulletTower_1.prefab.json"));
        tower->SetTower(component, bullets, "StraightBulletTower", 1);
        return tower;
    }
    // Gives a new instance of the level's prefab, or null if the level or its prefab is absent.
    // ASSERT macros need a function returning void, so this one uses EXPECT and leaves it to the
    // caller's ASSERT_NE to stop the test.
    static ATowerIngredient* Copy(const InGameIngredientLevelsSettings& settings, int level) {
        const Features::GameLevel::Data::Ingredients::InGameIngredientLevelsSettingsItem* item = nullptr;
        EXPECT_TRUE(settings.TryGetIngredientItem(level, item)) << settings.ItemStringId() << " level " << level;
        if (!item || !item->IngredientPrefab()) {
            return nullptr;
        }
        return Engine::Instantiate(*item->IngredientPrefab())->GetComponent<ATowerIngredient>();
    }
    // The base of 10 makes a bonus easy to read: 11 means the ingredient added 1, and 10 means it
    // left damage alone.
    static float Damage(const Tower& tower) {
        return tower.StatsComponent()->CalcFinalStat(10.0f, Features::Towers::Stats::StatType::Damage);
    }
};

TEST_F(IngredientContentTest, EveryShippedIngredientLevelPlacesAndUpgradesOnAShippedTower) {
    struct Case {
        const char* path;
        const char* id;
        float damageAtLevelOne;
        std::size_t damagersAtLevelTwo;
    };
    for (const Case& c : {Case{"Settings/Ingredients/PowerCrystal.json", "PowerCrystal", 11.0f, 0},
                          Case{"Settings/Ingredients/FrostCrystal.json", "FrostCrystal", 10.0f, 0},
                          Case{"Settings/Ingredients/GuardianOrbs.json", "GuardianOrbs", 10.0f, 5}}) {
        const auto* settings = Engine::AssetDatabase::Load<InGameIngredientLevelsSettings>(c.path);
        ASSERT_NE(settings, nullptr) << c.path;
        EXPECT_EQ(settings->ItemStringId(), c.id);
        // This has to be an ASSERT, because entries [0] and [1] are read below. Levels count from
        // 1 and the list from 0, so level 2 is entry [1].
        ASSERT_EQ(settings->IngredientLevels().size(), 2u) << c.id;
        EXPECT_TRUE(static_cast<bool>(settings->DefaultCardViewPrefab())) << c.id;
        Tower* tower = BuiltTower();
        ATowerIngredient* first = Copy(*settings, 1);
        ASSERT_NE(first, nullptr) << c.id;
        ASSERT_TRUE(tower->SetIngredient(first, c.id, 1, settings->IngredientLevels()[0].InGameImage()));
        EXPECT_FLOAT_EQ(Damage(*tower), c.damageAtLevelOne) << c.id;
        ATowerIngredient* second = Copy(*settings, 2);
        ASSERT_NE(second, nullptr) << c.id;
        ASSERT_TRUE(tower->UpgradeIngredient(second, 2, settings->IngredientLevels()[1].InGameImage()));
        driver.Step(3);
        // The search covers the whole scene, so damagers left over from level one or from an
        // earlier case would raise the count above the expected number.
        EXPECT_EQ(Engine::FindObjectsOfType<RotatingDamager>().size(), c.damagersAtLevelTwo) << c.id;
        // The tower goes, and a step lets the destruction finish, before the next case counts
        // damagers again.
        Engine::Object::Destroy(&tower->gameObject());
        driver.Step();
    }
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty());
}

} // namespace
