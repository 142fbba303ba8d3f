/*
 * Runs a tower through building and ingredient placement, and checks which tutorial steps are
 * reported and when the pointer object is visible. The fixture joins a tower, tutorial settings
 * and a tutorial hand, but leaves the tower without its services until MakeLocator is called. Call
 * order therefore decides what a test covers: the first test calls MakeLocator before building,
 * the second builds and places an ingredient before it.
 */
#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Ingredients/DefaultIngredient.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "Support/LevelServiceDoubles.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace TowerTests;
using Features::Progression::Components::DefaultTutorialHand;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Data::SelectTargetsType;

namespace {

// The shipped tutorial's shape: the hand shows while the first ingredient is being placed and
// stops once one has been placed.
class TowerTutorialTest : public GameTests::GameTest {
  protected:
    // The ids tie the two settings together: the hand's condition reuses "wait_for_ingredient" and
    // "ingredient_spawned" from the tower's step ids, so a spelling changed in one call must
    // change in the other.
    TowerTutorialTest() {
        Features::GameLevel::Data::TutorialSettings tutorial;
        Features::Progression::Data::TutorialConditions hand;
        hand.SetIds("wait_for_ingredient", "ingredient_spawned", "tower_hand_shown");
        tutorial.SetShowHandOnTowerTutorialConditions({hand});
        tutorial.SetStepIds("tower_spawned", "ingredient_spawned", "wait_for_ingredient");
        settings->SetTutorialSettings(std::move(tutorial));

        // Starts hidden, so a visible pointer later on has to come from the hand.
        pointer = Engine::GameObject::Create("Pointer", &rig.base->transform());
        pointer->SetActive(false);
        auto* handObject = Engine::GameObject::Create("Hand", &rig.base->transform());
        towerHand = handObject->AddComponent<DefaultTutorialHand>();
        towerHand->SetTutorialHands({pointer});
        // With no delay the tests can read the pointer straight after a call, without stepping the
        // driver.
        towerHand->SetShowHandDelay(0.0f);

        Features::Towers::Components::Tower::Parts parts;
        parts.towerContainer = rig.towerContainer;
        parts.statsComponent = rig.stats;
        parts.findEnemyComponent = rig.finder;
        parts.gameSettings = settings;
        parts.towerTutorialHand = towerHand;
        rig.tower->Assemble(parts);
    }

    void MakeLocator() {
        // The hand's conditions read the steps through the scene's locator; the tower reports
        // them to its own service.
        auto* locator =
            Engine::GameObject::Create("Locator")->AddComponent<Features::ServiceLocator::GameSceneServiceLocator>();
        // The locator and the tower must share one progression object, otherwise the hand would
        // look for steps in a place the tower does not report to.
        locator->Construct(progression, bus, nullptr, nullptr);
        rig.tower->Construct(bus, progression);
    }
    // Stops with the ingredient set but its placement unfinished, so a caller can look at the
    // pointer before FinishIngredientPlacement. SetTower has to come first, as an ingredient needs
    // a built tower.
    void BuildAndPlaceIngredient() {
        rig.tower->SetTower(TowerRig::MakeComponent("Tower_1", SelectTargetsType::Nearest), bullets, "cannon", 1);
        rig.tower->EnableForIngredientPlacement(true);
        auto* ingredient = Engine::GameObject::Create("Fire")->AddComponent<Features::Towers::Ingredients::DefaultIngredient>();
        rig.tower->SetIngredient(ingredient, "fire", 1);
    }

    // These initialisers run before the constructor body, which is why the body can already use
    // rig and settings.
    TowerRig rig = TowerRig::Create();
    BulletsContainer* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
    Features::GameLevel::Data::GameSettings* settings = Engine::CreateObject<Features::GameLevel::Data::GameSettings>();
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<GameTests::RecordingProgression> progression = std::make_shared<GameTests::RecordingProgression>();
    Engine::GameObject* pointer = nullptr;
    DefaultTutorialHand* towerHand = nullptr;
};

TEST_F(TowerTutorialTest, BuildingAndPlacingReportTheStepsAndTheHandShowsOnlyUntilAnIngredientIsPlaced) {
    MakeLocator();
    BuildAndPlaceIngredient();
    EXPECT_TRUE(pointer->activeSelf()) << "shown while the first ingredient is awaited";
    rig.tower->FinishIngredientPlacement();
    EXPECT_FALSE(pointer->activeSelf()) << "an ingredient was placed";
    rig.tower->EnableForIngredientPlacement(false);
    EXPECT_FALSE(pointer->activeSelf()) << "never again once its own step is done";

    // Comparing the whole list checks order and repeats too. "wait_for_ingredient" comes twice but
    // "tower_hand_shown" once, so the repeated start step did not bring the hand back.
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"tower_spawned", "wait_for_ingredient",
                                                               "tower_hand_shown", "ingredient_spawned",
                                                               "wait_for_ingredient"}));
}

TEST_F(TowerTutorialTest, WithoutTheGameSceneOrTheSettingsNothingIsReported) {
    BuildAndPlaceIngredient(); // no locator yet
    rig.tower->FinishIngredientPlacement();
    MakeLocator();
    // Swaps the missing half: the calls above had settings but no services, those below have
    // services but no settings.
    rig.tower->SetGameSettings({});
    rig.tower->EnableForIngredientPlacement(true);
    rig.tower->FinishIngredientPlacement();
    EXPECT_TRUE(progression->reported.empty());
    EXPECT_FALSE(pointer->activeSelf());
}

} // namespace
