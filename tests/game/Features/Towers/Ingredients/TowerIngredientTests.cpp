/*
 * Checks what a tower does with an ingredient: where it puts the object, which bonuses and effects
 * reach the stats, and how an upgrade or a different ingredient swaps them. The fixture starts
 * from a built tower; SetIngredient then places an ingredient under an id and a level, and
 * UpgradeIngredient exchanges the object while keeping the id. Refused calls return false and log
 * an error, and the last test checks that they leave the tower as it was.
 */
#include "Core/Data/Constants.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Ingredients/DefaultIngredient.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Objects/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace TowerTests;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Bullets::Effects::DamageExplosionEffect;
using Features::Bullets::Effects::EffectPtr;
using Features::Bullets::Effects::HealingMainPointEffect;
using Features::Towers::Data::SelectTargetsType;
using Features::Towers::Ingredients::DefaultIngredient;
using namespace Features::Towers::Stats;
namespace SortingOrder = Core::Data::Constants::SortingOrder;

namespace {

// An additive value is added to the base, so 2 on a base of 10 gives 12. The modifiers share the
// name "bonus", which leaves the value to tell them apart.
TowerStatModifier Modifier(StatType stat, float value, ModifierType type = ModifierType::Additive) {
    return TowerStatModifier("bonus", TowerStatModifierData(stat, type, value));
}

class TowerIngredientTest : public GameTests::GameTest {
  protected:
    TowerRig rig = TowerRig::Create();
    DefaultTowerComponent* component = TowerRig::MakeComponent("Cannon", SelectTargetsType::Nearest);

    // An unbuilt tower refuses ingredients, so the build step is done here for the whole fixture.
    TowerIngredientTest() { rig.tower->SetTower(component, nullptr, "cannon", 1); }

    static DefaultIngredient* Ingredient(const std::string& name, std::vector<TowerStatModifier> modifiers = {}) {
        auto* ingredient = Engine::GameObject::Create(name)->AddComponent<DefaultIngredient>();
        ingredient->SetModifiers(std::move(modifiers));
        return ingredient;
    }
    /// One entry in each of the five lists, told apart by `value`.
    static DefaultIngredient* FullIngredient(const std::string& name, float value) {
        // The same number goes into each list, so a leftover from an ingredient made with 2 can be
        // told from one made with 3.
        DefaultIngredient* ingredient = Ingredient(name, {Modifier(StatType::Damage, value)});
        ingredient->SetCritDamageModifiers({CritDamageModifier(name, CritDamageData(0.0f, value))});
        ingredient->SetDamageContinuousEffects({DamageContinuousEffect(name, value)});
        ingredient->SetDamageExplosionEffects({DamageExplosionEffect(value, value)});
        ingredient->SetHealingMainPointEffects({HealingMainPointEffect(value)});
        return ingredient;
    }
    // Counts the errors captured so far in the whole test, not those since the last call, so
    // expected numbers have to be running totals.
    std::size_t Errors() const { return driver.LogCapture().Texts(Engine::LogLevel::Error).size(); }
};

TEST_F(TowerIngredientTest, DamageBonusFollowsThePlacedLevelAndDoesNotStackOverUpgrades) {
    DefaultIngredient* first = Ingredient("Spice_1", {Modifier(StatType::Damage, 2.0f)});
    // A raw pointer could not show that the object is gone; this reference turns false once it is
    // destroyed.
    const Engine::Ref<DefaultIngredient> firstRef(first);
    ASSERT_TRUE(rig.tower->SetIngredient(first, "spice", 1));
    EXPECT_TRUE(rig.tower->HasIngredient());
    EXPECT_EQ(rig.tower->IngredientObject().TryGet(), first);
    EXPECT_FLOAT_EQ(rig.stats->CalcFinalStat(10.0f, StatType::Damage), 12.0f);

    DefaultIngredient* second = Ingredient("Spice_2", {Modifier(StatType::Damage, 3.0f)});
    ASSERT_TRUE(rig.tower->UpgradeIngredient(second, 2));
    // The first level's bonus is taken out before the second goes in: 10 + 3 = 13, where stacking
    // would give 15.
    EXPECT_FLOAT_EQ(rig.stats->CalcFinalStat(10.0f, StatType::Damage), 13.0f) << "3, not 2 + 3";
    ASSERT_NE(rig.tower->TowerInfo()->IngredientInfo(), nullptr);
    EXPECT_EQ(rig.tower->TowerInfo()->IngredientInfo()->StringId(), "spice") << "the id is kept";
    EXPECT_EQ(rig.tower->TowerInfo()->IngredientInfo()->Level(), 2);
    // UpgradeIngredient is given a level but no id, so the new object has to receive the id from
    // the one it replaces.
    EXPECT_EQ(second->IngredientInfo()->StringId(), "spice");
    // The old object is destroyed through the engine, and the step lets that finish before the
    // reference is read.
    driver.Step();
    EXPECT_FALSE(firstRef) << "the old level is destroyed";
    EXPECT_EQ(rig.tower->IngredientObject().TryGet(), second);
}

TEST_F(TowerIngredientTest, ReplacingAnIngredientTakesOutEveryListOfTheOldOneBeforeAddingTheNew) {
    ASSERT_TRUE(rig.tower->SetIngredient(FullIngredient("Old", 2.0f), "spice", 1));
    // One continuous, one explosion and one healing effect make three; damage and crit modifiers
    // are held in lists of their own.
    ASSERT_EQ(rig.stats->Effects().size(), 3u);
    DefaultIngredient* fresh = FullIngredient("New", 3.0f);
    ASSERT_TRUE(rig.tower->UpgradeIngredient(fresh, 2));

    // Equality with the new ingredient's full list checks both halves at once: the new entries are
    // in and none of the old ones remain.
    EXPECT_EQ(rig.stats->AppliedModifiers(), fresh->Modifiers());
    EXPECT_EQ(rig.stats->AppliedCritDamageModifiers(), fresh->CritDamageModifiers());
    const std::vector<EffectPtr> expected{fresh->DamageContinuousEffects()[0], fresh->DamageExplosionEffects()[0],
                                          fresh->HealingMainPointEffects()[0]};
    EXPECT_EQ(rig.stats->Effects(), expected) << "continuous, explosion, then healing; none of the old level";

    // A second, different ingredient type replaces the first the same way.
    DefaultIngredient* other = Ingredient("Other");
    // This ingredient carries no bonuses, so the lists must end up empty; anything still in them
    // was left by the one before.
    ASSERT_TRUE(rig.tower->SetIngredient(other, "pepper", 1));
    EXPECT_TRUE(rig.stats->AppliedModifiers().empty());
    EXPECT_TRUE(rig.stats->Effects().empty());
    EXPECT_EQ(rig.tower->TowerInfo()->IngredientInfo()->StringId(), "pepper");
}

TEST_F(TowerIngredientTest, PlacedIngredientSitsInTheContainerSortsAtIngredientsShowsItsImageAndPlaysItsFeedback) {
    DefaultIngredient* ingredient = Ingredient("Spice");
    // Set away from zero so that the local position checked below shows that placing moved it to
    // the container's origin.
    ingredient->transform().SetPosition({4, 4, 4});
    auto* image = Engine::GameObject::Create("Image", &ingredient->transform())->AddComponent<Engine::SpriteRenderer>();
    // A child of the image, so the sorting check covers nested renderers: the image gets one above
    // the base order and the glow two above.
    auto* glow = Engine::GameObject::Create("Glow", &image->transform())->AddComponent<Engine::SpriteRenderer>();
    auto* spawn = Engine::GameObject::Create("Spawn", &ingredient->transform())->AddComponent<Engine::FeedbackPlayer>();
    auto* upgrade =
        Engine::GameObject::Create("Upgrade", &ingredient->transform())->AddComponent<Engine::FeedbackPlayer>();
    ingredient->SetIngredientImage(image);
    ingredient->SetFeedbacks(spawn, upgrade);
    auto* sprite = Engine::CreateObject<Engine::Sprite>();

    ASSERT_TRUE(rig.tower->SetIngredient(ingredient, "spice", 1, sprite));
    EXPECT_EQ(ingredient->transform().parent(), rig.ingredientsContainer);
    EXPECT_EQ(ingredient->transform().localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(ingredient->Tower().TryGet(), rig.tower);
    EXPECT_EQ(ingredient->IngredientInfo()->Level(), 1);
    EXPECT_EQ(image->sortingOrder(), SortingOrder::Ingredients + 1);
    EXPECT_EQ(glow->sortingOrder(), SortingOrder::Ingredients + 2);
    EXPECT_EQ(image->sprite().TryGet(), sprite);
    // A first placement plays the spawn feedback and leaves the upgrade feedback still; the second
    // half of the test covers the upgrade.
    EXPECT_TRUE(spawn->IsPlaying());
    EXPECT_FALSE(upgrade->IsPlaying());

    DefaultIngredient* next = Ingredient("Spice_2");
    auto* nextUpgrade =
        Engine::GameObject::Create("Upgrade", &next->transform())->AddComponent<Engine::FeedbackPlayer>();
    auto* nextImage = Engine::GameObject::Create("Image", &next->transform())->AddComponent<Engine::SpriteRenderer>();
    // Given its own sprite beforehand, because the upgrade below passes no image and must not
    // clear what is already set.
    nextImage->SetSprite(sprite);
    next->SetIngredientImage(nextImage);
    // The spawn feedback is left empty here, so placing also has to cope with an ingredient that
    // lacks one.
    next->SetFeedbacks({}, nextUpgrade);
    ASSERT_TRUE(rig.tower->UpgradeIngredient(next, 2));
    EXPECT_TRUE(nextUpgrade->IsPlaying()) << "an upgrade plays the upgrade feedback";
    EXPECT_EQ(nextImage->sprite().TryGet(), sprite) << "no image given: the template's stays";
}

TEST_F(TowerIngredientTest, ExtraTargetModifierTakesEffectAtOnce) {
    TestTarget* near = MakeTarget("Near", {0, 0, 1});
    TestTarget* far = MakeTarget("Far", {0, 0, 3});
    // Targets are handed to the finder directly, so the test does not depend on physics contacts
    // or on stepping.
    rig.finder->OnAttackTriggerEnterTarget(*near);
    rig.finder->OnAttackTriggerEnterTarget(*far);
    rig.finder->RefreshCurrentTargets();
    ASSERT_EQ(rig.finder->CurrentTargets().size(), 1u);

    ASSERT_TRUE(
        rig.tower->SetIngredient(Ingredient("Split", {Modifier(StatType::ExtraTargetCount, 1.0f)}), "split", 1));
    // Nothing refreshes the finder between placing and this check, so SetIngredient itself has to
    // bring the count from 1 to 1 + 1 = 2.
    EXPECT_EQ(rig.finder->CurrentTargets().size(), 2u);
}

TEST_F(TowerIngredientTest, IngredientsThatCannotBePlacedAreRefusedAndChangeNothing) {
    // A second, unbuilt rig is needed because the fixture's own tower is already built.
    TowerRig unbuilt = TowerRig::Create("Unbuilt");
    EXPECT_FALSE(unbuilt.tower->SetIngredient(Ingredient("A"), "spice", 1)) << "before SetTower";
    EXPECT_EQ(unbuilt.tower->TowerInfo(), nullptr);
    EXPECT_FALSE(rig.tower->UpgradeIngredient(Ingredient("B"), 2)) << "no ingredient to upgrade";
    EXPECT_FALSE(rig.tower->SetIngredient(nullptr, "spice", 1));
    EXPECT_FALSE(rig.tower->TowerInfo()->HasIngredient());

    DefaultIngredient* placed = Ingredient("C", {Modifier(StatType::Damage, 2.0f)});
    ASSERT_TRUE(rig.tower->SetIngredient(placed, "spice", 1));
    // Accepting the placed object as its own replacement would mean removing the very ingredient
    // that is being put in.
    EXPECT_FALSE(rig.tower->UpgradeIngredient(placed, 2)) << "the placed object itself is no replacement";
    EXPECT_FALSE(rig.tower->UpgradeIngredient(nullptr, 2));
    // One error for each refused call: unbuilt tower, nothing to upgrade, null placement, the same
    // object, null upgrade. The successful placement adds none.
    EXPECT_EQ(Errors(), 5u);
    EXPECT_EQ(rig.tower->TowerInfo()->IngredientInfo()->Level(), 1);
    EXPECT_FLOAT_EQ(rig.stats->CalcFinalStat(10.0f, StatType::Damage), 12.0f);
    // A step gives a destruction wrongly requested by a refused call the chance to show before the
    // object is checked.
    driver.Step();
    EXPECT_EQ(rig.tower->IngredientObject().TryGet(), placed);
}

} // namespace
