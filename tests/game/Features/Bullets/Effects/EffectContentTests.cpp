/*
 * Writes a small attack prefab as JSON into a temporary folder, loads it through the asset
 * database and checks what the nested effect records hold, or which path a content error names.
 * The fixture makes that folder the asset root and registers the game classes, and both have to
 * happen before a load. A test passes in only the effects array; the loader wraps it in the rest
 * of the prefab.
 */
#include "Features/GameClasses.h"
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Features::Towers::Components::AttackComponents::StraightBulletTowerAttackComponent;

namespace {

// A continuous effect carries explosions for its bot's death, and those carry continuous
// effects again: the authored records nest both ways.
class EffectContentTest : public GameTests::GameTest {
  protected:
    EffectContentTest() {
        Engine::AssetDatabase::SetRoot(folder.Path().string());
        Features::RegisterGameClasses();
    }
    // The root is static, so it outlives the fixture and has to be put back. The folder member is
    // destroyed after this body has run.
    ~EffectContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // `effects` goes into the JSON verbatim as the value of the field, so it has to be a complete
    // array with its brackets.
    StraightBulletTowerAttackComponent* LoadModeWithEffects(const std::string& effects) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the load below reads the file.
        std::ofstream(folder.File("Attack.prefab.json"))
            << R"({"root": {"name": "Attack", "components": [{"type": "StraightBulletTowerAttackComponent",
               "fields": {"_defaultMode": {"_damageContinuousEffects": )"
            << effects << "}}}]}}";
        return Engine::Instantiate<StraightBulletTowerAttackComponent>(
            *Engine::AssetDatabase::Load<Engine::Prefab>("Attack.prefab.json"));
    }

    GameTests::TempDataFolder folder;
};

TEST_F(EffectContentTest, ContinuousEffectReadsEveryFieldAndItsNestedDeathExplosions) {
    auto* attack = LoadModeWithEffects(R"([{
        "_shotNumberToUse": 3, "_duration": 2.5, "_effectStringId": "burn", "_speedMultiplier": 0.5,
        "_damage": 1.5, "_damageDelay": 0.25, "_changeColorDuringEffect": true, "_colorDuringEffect": [1, 0, 0, 1],
        "_explosionEffectsOnEnemyDeath": [{"_explosionRadius": 2, "_damageContinuousEffects": [{"_effectStringId": "slow"}]}]
    }])");
    EXPECT_TRUE(attack->DefaultMode().GetDamageContinuousEffects(2).empty()) << "third volleys only";
    // The entry is authored with `_shotNumberToUse` 3, so asking for volley 3 returns it while
    // volley 2 above gives an empty list.
    const auto effects = attack->DefaultMode().GetDamageContinuousEffects(3);
    ASSERT_EQ(effects.size(), 1u);
    const auto& burn = *effects[0];
    EXPECT_EQ(burn.EffectStringId(), "burn");
    EXPECT_FLOAT_EQ(burn.Duration(), 2.5f);
    EXPECT_FLOAT_EQ(burn.SpeedMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(burn.Damage(), 1.5f);
    EXPECT_FLOAT_EQ(burn.DamageDelay(), 0.25f);
    EXPECT_TRUE(burn.ChangeColorDuringEffect());
    EXPECT_FLOAT_EQ(burn.ColorDuringEffect().g, 0.0f);
    const auto explosions = burn.ExplosionEffectsOnEnemyDeath();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_FLOAT_EQ(explosions[0]->ExplosionRadius(), 2.0f);
    const auto nested = explosions[0]->GetDamageContinuousEffects();
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested[0]->EffectStringId(), "slow");
    EXPECT_FLOAT_EQ(nested[0]->Duration(), 1.0f) << "defaults stand for keys left out";
    // Compares pointers, not contents: asking a second time has to return the same record.
    EXPECT_EQ(burn.ExplosionEffectsOnEnemyDeath()[0], explosions[0]) << "one shared record per authored entry";
}

TEST_F(EffectContentTest, UnknownFieldDeepInsideANestedEffectNamesItsPath) {
    try {
        // `_dammage` matches no field, and it sits two arrays deep, so the expected path carries
        // an index for each array.
        LoadModeWithEffects(R"([{"_explosionEffectsOnEnemyDeath": [{"_damageContinuousEffects": [{"_dammage": 1}]}]}])");
        // FAIL records the failure and returns without throwing a ContentError, so the handler
        // below cannot swallow it.
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Attack.prefab.json"), std::string::npos) << message;
        EXPECT_NE(message.find("_explosionEffectsOnEnemyDeath[0]._damageContinuousEffects[0]._dammage"),
                  std::string::npos)
            << message;
    }
}

} // namespace
