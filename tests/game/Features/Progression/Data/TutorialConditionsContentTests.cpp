// The tutorial records and hands as a designer authors them.
#include <gtest/gtest.h>

#include <vector>

#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/Progression/Data/CardByTypeTutorialConditions.h"
#include "Features/Progression/Data/TowerCardByStringIdTutorialConditions.h"
#include "Features/Progression/ProgressionClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/ScriptableObject.h"

using namespace Features::Progression;

namespace {

/// Holds the records the way the tutorial settings do.
class TutorialRecordsProbe final : public Engine::ScriptableObject {
  public:
    // Two separate lists, because each record type adds its own field to the common step ids: a
    // card type here, a tower id below.
    std::vector<Data::CardByTypeTutorialConditions> byType;
    std::vector<Data::TowerCardByStringIdTutorialConditions> byTower;

    // Binds the names used in the JSON to the members. They must match the keys in the test's
    // content exactly, or the lists would not be filled.
    static void Describe(Engine::FieldList<TutorialRecordsProbe>& fields) {
        fields.Field("_cardByTypeTutorialConditions", &TutorialRecordsProbe::byType)
            .Field("_towerCardByStringIdTutorialConditions", &TutorialRecordsProbe::byTower);
    }
};

class TutorialContentTest : public GameTests::GameTest {
  protected:
    TutorialContentTest() {
        RegisterProgressionClasses();
        // This name is what the "type" entry of Probe.json refers to, so both have to change
        // together, and the registration must precede the Load.
        Engine::ClassRegistry::Register<TutorialRecordsProbe>("TutorialRecordsProbe");
    }
    // Files written here are loaded below through the asset database under the same relative name.
    MetaTests::ContentFolder content;
};

TEST_F(TutorialContentTest, ConditionRecordsReadTheirStepsAndExtras) {
    // The second list's record leaves out the prerequisite and its own step, which shows that a
    // partly filled record still loads.
    content.Write("Probe.json", R"({"type": "TutorialRecordsProbe", "fields": {
        "_cardByTypeTutorialConditions": [{"_needToBeExecutedSingleProgressionId": "a", "_executedSingleProgressionId": "b",
                                           "_handShownProgressionId": "c", "_cardType": "Ingredient"}],
        "_towerCardByStringIdTutorialConditions": [{"_handShownProgressionId": "tower_hand", "_towerStringIdToShowHand": "Cannon"}]}})");
    const auto* probe = Engine::AssetDatabase::Load<TutorialRecordsProbe>("Probe.json");

    // ASSERT stops the test when the list is empty, since indexing element 0 would then be
    // undefined behaviour.
    ASSERT_EQ(probe->byType.size(), 1u);
    // The card type is authored as the text "Ingredient" and must arrive as the matching enum
    // value.
    EXPECT_EQ(probe->byType[0].CardType(), Data::CardType::Ingredient);
    EXPECT_EQ(probe->byType[0].HandShownProgressionId(), "c");
    ASSERT_EQ(probe->byTower.size(), 1u);
    EXPECT_EQ(probe->byTower[0].TowerStringIdToShowHand(), "Cannon");
    EXPECT_FALSE(probe->byTower[0].NeedToBeExecuted()); // no locator outside the game scene
}

TEST_F(TutorialContentTest, AnAuthoredHandShowsItsPointers) {
    // The pointer is authored inactive, so finding it active proves that the show reached it.
    // "Hand/Pointer" is a path that starts with the root's own name.
    content.Write("Hand.prefab.json", R"({"root": {"name": "Hand",
        "components": [{"type": "DefaultTutorialHand", "fields": {"_tutorialHands": [{"object": "Hand/Pointer"}]}}],
        "children": [{"name": "Pointer", "active": false}]}})");
    Engine::GameObject* hand = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Prefab>("Hand.prefab.json"));

    // No delay is authored, so the pointer is expected to be on right after the call, without
    // stepping the driver.
    hand->GetComponent<Components::DefaultTutorialHand>()->ShowTutorialHand();
    // Looks up the child of the instantiated hand, so the authored reference must lead to this
    // copy's pointer.
    EXPECT_TRUE(hand->transform().Find("Pointer")->gameObject().activeSelf());
}

} // namespace
