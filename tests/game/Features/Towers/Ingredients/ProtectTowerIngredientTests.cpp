/*
 * Tests the ingredient that surrounds a tower with circling damagers: how groups are made and
 * spaced, how an upgrade clears them, how one damager moves and whom it hits. The prefabs are
 * parsed from JSON text held here, so the shapes the tests depend on can be seen next to them. The
 * first two tests go through the tower's SetIngredient and UpgradeIngredient; the other two
 * instantiate a damager and call Initialize themselves, to look at motion and contact alone.
 */
#include "Features/Towers/Ingredients/ProtectTowerIngredient.h"
#include "Features/Towers/Ingredients/RotatingDamager.h"
#include "Features/Towers/TowerClasses.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/PhysicsClasses.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/Runtime/Runtime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace TowerTests;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Towers::Data::SelectTargetsType;
using Features::Towers::Ingredients::ProtectTowerIngredient;
using Features::Towers::Ingredients::ProtectTowerIngredientSettings;
using Features::Towers::Ingredients::RotatingDamager;

namespace {

// Registration must come before reading, since the text names component types such as
// "SphereCollider" by string. The fixture calls this twice per test, so registering again has to
// be harmless. The content comes from text; file serves as the name for it and for the prefab.
template <typename T> Engine::PrefabRef<T> ReadPrefab(const std::string& text, const std::string& file) {
    Engine::RegisterRenderingClasses();
    Engine::RegisterPhysicsClasses();
    Features::Towers::RegisterTowerClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::PrefabRef<T>(Engine::CreateObject<Engine::Prefab>(file, tree));
}

/// A battle object with a solid sphere that counts what reaches it.
class HitTarget final : public ABattleObject {
  public:
    bool alive = true;
    float damageTaken = 0.0f;
    std::vector<DamageEffect> effects;
    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return alive; }
    void TakeDamage(float damage) override { damageTaken += damage; }
    void AddEffect(DamageEffect effect) override { effects.push_back(effect); }
    // Answers no even after AddEffect, so the effects list counts deliveries and is not held back
    // by an effect that is already there.
    bool HasEffect(const std::string&) const override { return false; }
};

class ProtectTowerIngredientTest : public GameTests::GameTest {
  protected:
    // The trigger sphere has radius 0.5, the same as the targets in the hit test, so the two touch
    // once their centres are less than 1.0 apart.
    Engine::PrefabRef<RotatingDamager> damagerPrefab = ReadPrefab<RotatingDamager>(
        R"({"root": {"name": "Blade", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}},
            {"type": "RotatingDamager"}]}})",
        "Tests/Blade.prefab.json");
    Engine::PrefabRef<Engine::ParticleSystem> sparkPrefab = ReadPrefab<Engine::ParticleSystem>(
        R"({"root": {"name": "Spark", "components": [{"type": "ParticleSystem"}]}})", "Tests/Spark.prefab.json");
    TowerRig rig = TowerRig::Create();

    ProtectTowerIngredientTest() {
        // Away from the origin, a position wrongly worked out from the world's centre instead of
        // the tower's would fail the distance checks.
        rig.base->transform().SetPosition({10, 0, 10});
        // The tower has to be built before it accepts an ingredient, so this is done here for the
        // tests that place one.
        rig.tower->SetTower(TowerRig::MakeComponent("Cannon", SelectTargetsType::Nearest), nullptr, "cannon", 1);
    }

    ProtectTowerIngredient* Ingredient(std::vector<ProtectTowerIngredientSettings> settings) {
        auto* ingredient = Engine::GameObject::Create("Guard")->AddComponent<ProtectTowerIngredient>();
        ingredient->SetSettings(std::move(settings));
        return ingredient;
    }
    // Counts over the whole scene and not just in one ingredient's list, which is what reveals
    // damagers that an ingredient no longer refers to.
    static std::size_t LiveDamagers() { return Engine::FindObjectsOfType<RotatingDamager>().size(); }
    Engine::Vector3 Centre() const { return rig.ingredientsContainer->position(); }
    static float Distance(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).magnitude(); }
};

TEST_F(ProtectTowerIngredientTest, EachSettingsEntryMakesItsGroupEvenlySpacedOnItsCircle) {
    ProtectTowerIngredientSettings inner(damagerPrefab, 3, 2.0f, 45.0f, 7.0f, true);
    inner.SetDamageContinuousEffects({DamageContinuousEffect("burn", 1.0f)});
    // Passes three arguments on purpose: the speed of 90, damage of 10 and anticlockwise turn
    // checked below are the defaults.
    const ProtectTowerIngredientSettings outer(damagerPrefab, 2, 4.0f);
    const ProtectTowerIngredientSettings noTemplate({}, 2, 4.0f);
    const ProtectTowerIngredientSettings none(damagerPrefab, 0, 4.0f);
    // An entry without a template and one with a count of zero add nothing and do not disturb
    // their neighbours, so the total is 3 + 0 + 2 + 0 = 5.
    ProtectTowerIngredient* guard = Ingredient({inner, noTemplate, outer, none});
    ASSERT_TRUE(rig.tower->SetIngredient(guard, "guard", 1));

    const auto& damagers = guard->RotatingDamagers();
    ASSERT_EQ(damagers.size(), 5u);
    for (std::size_t i = 0; i < damagers.size(); ++i) {
        const RotatingDamager& damager = *damagers[i];
        // Damagers keep the order of the settings: indexes 0 to 2 belong to inner, 3 and 4 to
        // outer.
        const bool first = i < 3;
        EXPECT_EQ(damager.transform().parent(), rig.ingredientsContainer) << "not under the ingredient";
        EXPECT_NEAR(Distance(damager.transform().position(), Centre()), first ? 2.0f : 4.0f, 1e-4f) << i;
        EXPECT_NEAR(damager.transform().position().y, Centre().y, 1e-5f) << "in the ground plane";
        EXPECT_EQ(damager.CenterTransform().TryGet(), rig.ingredientsContainer);
        EXPECT_FLOAT_EQ(damager.RotationSpeed(), first ? 45.0f : 90.0f);
        EXPECT_FLOAT_EQ(damager.Damage(), first ? 7.0f : 10.0f);
        EXPECT_EQ(damager.IsClockwise(), first);
        EXPECT_EQ(damager.Team(), rig.tower->Team());
        EXPECT_EQ(damager.DamageContinuousEffects().size(), first ? 1u : 0u);
    }
    // Even spacing: three points 120 degrees apart, two points opposite.
    const float chord = 2.0f * std::sqrt(3.0f);
    // The chord for 120 degrees on radius 2 is 2 * 2 * sin(60°) = 2 * sqrt(3), about 3.46.
    EXPECT_NEAR(Distance(damagers[0]->transform().position(), damagers[1]->transform().position()), chord, 1e-3f);
    EXPECT_NEAR(Distance(damagers[1]->transform().position(), damagers[2]->transform().position()), chord, 1e-3f);
    // Two opposite points on radius 4 are one diameter apart, 2 * 4 = 8.
    EXPECT_NEAR(Distance(damagers[3]->transform().position(), damagers[4]->transform().position()), 8.0f, 1e-3f);
}

TEST_F(ProtectTowerIngredientTest, UpgradeLeavesNoDamagerOfTheOldLevelBehind) {
    ASSERT_TRUE(rig.tower->SetIngredient(Ingredient({{damagerPrefab, 3, 2.0f}}), "guard", 1));
    driver.Step();
    ASSERT_EQ(LiveDamagers(), 3u);
    ProtectTowerIngredient* next = Ingredient({{damagerPrefab, 1, 3.0f}});
    ASSERT_TRUE(rig.tower->UpgradeIngredient(next, 2));
    // Destruction is finished by stepping, so the count is taken afterwards; a leftover from the
    // old level would make it more than 1.
    driver.Step();
    EXPECT_EQ(LiveDamagers(), 1u);
    EXPECT_EQ(next->RotatingDamagers().size(), 1u);
    // The new level's own damager must still be alive, so the upgrade may not clear by type across
    // the scene.
    EXPECT_TRUE(next->RotatingDamagers()[0]);
}

TEST_F(ProtectTowerIngredientTest, DamagerOrbitsTheCentreKeepingItsDistanceInTheChosenDirection) {
    struct Case {
        bool clockwise;
        Engine::Vector3 afterQuarterTurn;
    };
    // Seen from above with +X right and +Z up the screen, clockwise turns +X towards -Z.
    for (const Case& c : {Case{true, {0, 0, -2}}, Case{false, {0, 0, 2}}}) {
        auto* damager = Engine::Instantiate(damagerPrefab, Centre() + Engine::Vector3(2, 0, 0),
                                            Engine::Quaternion::identity(), rig.ingredientsContainer);
        // At 90 degrees per second the two runs of 30 steps make one second and a quarter turn, or
        // 1.5 degrees a step.
        damager->Initialize(rig.ingredientsContainer, 90.0f, 1.0f, rig.tower->Team(), {}, c.clockwise, nullptr);
        driver.Step(30);
        // Checked about halfway as well, because a damager cutting straight across to the end
        // point would be closer than 2 here, at about 1.41.
        EXPECT_NEAR(Distance(damager->transform().position(), Centre()), 2.0f, 1e-3f);
        driver.Step(30);
        const Engine::Vector3 offset = damager->transform().position() - Centre();
        // One step moves the damager about 0.052 at radius 2, so a tolerance of 0.05 already shows
        // a turn that is one step short.
        EXPECT_NEAR(offset.x, c.afterQuarterTurn.x, 0.05f) << "clockwise " << c.clockwise;
        EXPECT_NEAR(offset.z, c.afterQuarterTurn.z, 0.05f) << "clockwise " << c.clockwise;
        Engine::Object::Destroy(&damager->gameObject());
        driver.Step();
    }
}

TEST_F(ProtectTowerIngredientTest, DamagerHitsLiveEnemiesOncePerEntryAndSparesFriendsAndTheDead) {
    struct Case {
        const char* name;
        Team team;
        bool alive;
        float expectedDamage;
    };
    auto* bullets = &Engine::GameObject::Create("Bullets")->transform();
    auto* damager = Engine::Instantiate(damagerPrefab, {0, 0, 0}, Engine::Quaternion::identity());
    damager->SetHitParticleSystemPrefab(sparkPrefab);
    // With no centre and a speed of 0 the damager stays at the origin, and the targets do the
    // moving. The null in the effect list must be skipped, leaving one effect per hit.
    damager->Initialize(nullptr, 0.0f, 5.0f, Team::PlayerTeam,
                        {std::make_shared<DamageContinuousEffect>("burn", 1.0f), nullptr}, false, bullets);
    for (const Case& c : {Case{"enemy", Team::BotTeam_1, true, 5.0f}, Case{"friend", Team::PlayerTeam, true, 0.0f},
                          Case{"dead", Team::BotTeam_1, false, 0.0f}}) {
        auto* object = Engine::GameObject::Create(c.name);
        // Parked far outside for one step first, so that the move to 0.2 is a real entry and not
        // an overlap from the moment of creation.
        object->transform().SetPosition({20, 0, 0});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        auto* target = object->AddComponent<HitTarget>();
        target->SetTeam(c.team);
        target->alive = c.alive;
        driver.Step();
        object->transform().SetPosition({0.2f, 0, 0});
        driver.Step(5);
        EXPECT_FLOAT_EQ(target->damageTaken, c.expectedDamage) << c.name << ": staying inside is one hit";
        EXPECT_EQ(target->effects.size(), c.expectedDamage > 0 ? 1u : 0u) << c.name << ": absent effects are skipped";
        // Contact has to end and be noticed before it can start again, hence the move out and the
        // steps before the second entry.
        object->transform().SetPosition({20, 0, 0});
        driver.Step(3);
        object->transform().SetPosition({0, 0, 0.2f});
        driver.Step(3);
        EXPECT_FLOAT_EQ(target->damageTaken, 2.0f * c.expectedDamage) << c.name << ": a new entry is a new hit";
        Engine::Object::Destroy(object);
        driver.Step();
    }
    // The enemy entered twice and made two sparks; the friend and the dead target entered just as
    // often and added none.
    EXPECT_EQ(bullets->childCount(), 2u) << "one spark per hit, under the bullets container";
}

} // namespace
