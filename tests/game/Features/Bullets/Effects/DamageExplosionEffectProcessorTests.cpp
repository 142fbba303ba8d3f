/*
 * Tests how an explosion effect read from content scatters artillery shells: where they are aimed,
 * which values they carry, when nothing is scattered, and that shells which never arrive still
 * disappear. The fixture points the asset database at a temporary folder, registers the classes
 * and writes two templates there. A test then loads an effect through an attack template, hands it
 * to the processor with a center, a team and a container, and inspects the shells. The root and
 * the classes have to be in place before the first load.
 */
#include "../Components/ArtilleryShellTestSupport.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Features/Bullets/Effects/DamageExplosionEffectProcessor.h"
#include "Features/GameClasses.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ShellTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;
using Features::Bullets::Effects::DamageExplosionEffect;
using Features::Bullets::Effects::DamageExplosionEffectProcessor;
using Features::Bots::Shared::Team;
using Features::Towers::Components::AttackComponents::StraightBulletTowerAttackComponent;

// Explosion records come from content (the shell template is named by path): each test writes
// one into a death-explosion list of an attack mode and reads it back.
class ExplosionShellsTest : public GameTests::GameTest {
  protected:
    ExplosionShellsTest() {
        // The folder is a member and therefore exists before this body runs. From here on,
        // template paths such as Shell.prefab.json are looked up inside it.
        Engine::AssetDatabase::SetRoot(folder.Path().string());
        Features::RegisterGameClasses();
        Engine::ClassRegistry::Register<ShellTestArea>("ShellTestArea");
        // With an arc strength of 0 the shell has no arc to add to its path.
        std::ofstream(folder.File("Shell.prefab.json"))
            << R"({"root": {"name": "Shell", "components": [{"type": "ArtilleryShell", "fields": {"_arcStrength": 0}}]}})";
        // A bullet, but not a shell.
        std::ofstream(folder.File("NotAShell.prefab.json"))
            << R"({"root": {"name": "NotAShell", "components": [{"type": "StraightBullet"}]}})";
    }
    // This body runs before the members are destroyed, so the database no longer points at the
    // folder when it is removed.
    ~ExplosionShellsTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // The given fields are placed inside one explosion record, which sits in one continuous effect
    // of the default mode. The same path is then followed back through the loaded component to
    // return that record.
    std::shared_ptr<const DamageExplosionEffect> LoadExplosion(const std::string& fields) {
        // A new file each time: the database keeps what it loaded by path.
        const std::string file = "Attack" + std::to_string(++_loads) + ".prefab.json";
        std::ofstream(folder.File(file))
            << R"({"root": {"name": "Attack", "components": [{"type": "StraightBulletTowerAttackComponent",
               "fields": {"_defaultMode": {"_damageContinuousEffects": [{"_explosionEffectsOnEnemyDeath": [{)"
            << fields << "}]}]}}}]}}";
        // The attack gets no parent, so it does not count among the children of the bullet
        // container.
        auto* attack =
            Engine::Instantiate<StraightBulletTowerAttackComponent>(*Engine::AssetDatabase::Load<Engine::Prefab>(file));
        // Reading with at() throws when a list is empty, so a record that failed to load stops the
        // test here instead of giving an invalid element.
        return attack->DefaultMode().GetDamageContinuousEffects(1).at(0)->ExplosionEffectsOnEnemyDeath().at(0);
    }

    GameTests::TempDataFolder folder;
    // Scattered shells are expected directly under this transform, which is why the tests can
    // count its children.
    Engine::Transform* container = &Engine::GameObject::Create("Bullets")->transform();

  private:
    int _loads = 0;
};

TEST_F(ExplosionShellsTest, ScattersItsShellsToPointsBetweenTheDistancesWithTheEffectsValues) {
    const auto effect = LoadExplosion(R"("_explosionRadius": 0, "_artilleryShellPrefab": "Shell.prefab.json",
        "_shellsCount": 4, "_damagePerShell": 2.5, "_speed": 20, "_explosionPerShellRadius": 1.5,
        "_shellScatterDistanceMin": 5, "_shellScatterDistanceMax": 8, "_arcsDuringFlightCount": 2,
        "_damageContinuousEffects": [{"_effectStringId": "slow"}])");
    const Vector3 center{10, 1, 10};
    DamageExplosionEffectProcessor::ApplyExplosionEffect(*effect, center, Team::PlayerTeam, container);

    const auto shells = Shells();
    ASSERT_EQ(shells.size(), 4u);
    for (const AArtilleryShell* shell : shells) {
        const Vector3 offset = shell->TargetPosition() - center;
        // Only X and Z enter the distance, as the limits of 5 and 8 apply on the ground plane. A
        // target offset by 3 and 4 would be 5 away and just be accepted.
        const float distance = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        EXPECT_GE(distance, 5.0f - 1e-3f);
        EXPECT_LE(distance, 8.0f + 1e-3f);
        EXPECT_EQ(shell->StartPosition(), center);
        EXPECT_EQ(shell->transform().parent(), container);
        EXPECT_EQ(shell->OwnerTeam(), Team::PlayerTeam);
        EXPECT_FLOAT_EQ(shell->Damage(), 2.5f);
        EXPECT_FLOAT_EQ(shell->Speed(), 20.0f);
        EXPECT_FLOAT_EQ(shell->ExplosionRadius(), 1.5f);
        EXPECT_EQ(shell->ArcsDuringFlightCount(), 2);
        // The record names no area, so the shell must not carry one.
        EXPECT_FALSE(shell->AreaOnExplosionPrefab());
        // The difference of two equal unit vectors has length 0, so this checks that the shell
        // sets out straight towards its own target.
        EXPECT_NEAR((shell->Direction() - offset.normalized()).magnitude(), 0.0f, 1e-4f);
        ASSERT_EQ(shell->DamageEffectProcessor().EffectsView().size(), 1u);
        EXPECT_EQ(shell->DamageEffectProcessor().EffectsView()[0]->EffectStringId(), "slow");
        EXPECT_FALSE(shell->DamageExplosionEffectProcessor().HasEffects()) << "scattered shells scatter nothing";
    }

    // One enemy where the first shell lands: it explodes there and puts on its effect.
    HealthTarget* enemy = MakeTarget("Enemy", shells[0]->TargetPosition());
    // At speed 20 the farthest target, 8 away, is reached after 0.4 s, so by 0.6 s all four shells
    // have landed and are gone.
    driver.RunForSeconds(0.6);
    EXPECT_FLOAT_EQ(enemy->damageTaken, 2.5f);
    EXPECT_EQ(enemy->effects.size(), 1u);
    EXPECT_TRUE(Shells().empty());
}

TEST_F(ExplosionShellsTest, ScattersNothingWithoutATemplateACountOrAShellOnTheTemplate) {
    struct Case {
        const char* what;
        std::string fields;
        bool warns;
    };
    // Leaving out the template or asking for no shells is valid content and stays quiet. Only a
    // template that is set but holds no shell is worth a warning. That case comes last, so its
    // message is not yet in the log when the quiet ones are checked.
    const std::vector<Case> cases = {
        {"no template", R"("_shellsCount": 3)", false},
        {"count 0", R"("_artilleryShellPrefab": "Shell.prefab.json", "_shellsCount": 0)", false},
        {"a template without a shell", R"("_artilleryShellPrefab": "NotAShell.prefab.json", "_shellsCount": 3)", true},
    };
    for (const Case& scatter : cases) {
        SCOPED_TRACE(scatter.what);
        const auto effect = LoadExplosion(scatter.fields);
        DamageExplosionEffectProcessor::ApplyExplosionEffect(*effect, {}, Team::PlayerTeam, container);
        driver.Step(1);
        EXPECT_TRUE(Shells().empty());
        // Counting children catches more than counting shells: a copy of the wrong template has no
        // shell component, so it would show up only here.
        EXPECT_EQ(container->childCount(), 0u) << "no copy is left behind";
        EXPECT_EQ(LogHas(Engine::LogLevel::Warning, "has no artillery shell"), scatter.warns);
    }
}

TEST_F(ExplosionShellsTest, ScatteredShellThatNeverArrivesIsStillRemoved) {
    const auto effect =
        LoadExplosion(R"("_artilleryShellPrefab": "Shell.prefab.json", "_shellsCount": 2, "_speed": 0)");
    DamageExplosionEffectProcessor::ApplyExplosionEffect(*effect, {}, Team::PlayerTeam, container);
    ASSERT_EQ(Shells().size(), 2u);
    // Only the time limit is left to remove them, and it has to do so within these 8.1 s.
    driver.RunForSeconds(8.1);
    EXPECT_TRUE(Shells().empty());
}

} // namespace
} // namespace ShellTests
