// Range triggers sit on their own layer, which does not touch itself: a bot's ranges still see
// another bot's body, never its ranges. Checked on the shipped templates.
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Core/Components/Collisions/TriggerContacts.h"
#include "Features/GameClasses.h"
#include "Features/Initialization/PhysicsLayers.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Core::Components::Collisions::CollisionHandleComponent;
using Core::Components::Collisions::InTriggerContact;
using Features::Initialization::RangesLayer;

// Loads the shipped templates instead of the default test assets. The asset root is shared static
// state, so the constructor redirects it and the destructor puts it back for the tests that
// follow.
class PhysicsLayersTest : public GameTests::GameTest {
  protected:
    PhysicsLayersTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        // Has to run before a template with game components is instantiated.
        Features::RegisterGameClasses();
    }
    ~PhysicsLayersTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // The path is relative to the asset root set in the constructor.
    static Engine::GameObject* Spawn(const std::string& path, Engine::Vector3 position) {
        return Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Prefab>(path), position,
                                   Engine::Quaternion::identity());
    }
    /// The trigger colliders of the object's range relays.
    static std::vector<Engine::Collider*> Ranges(const Engine::GameObject& object) {
        std::vector<Engine::Collider*> ranges;
        for (auto* relay : object.GetComponentsInChildren<CollisionHandleComponent>()) {
            // Looks for the collider on the relay's own object. The entry is null if there is
            // none, which the first test checks for.
            ranges.push_back(relay->gameObject().GetComponent<Engine::Collider>());
        }
        return ranges;
    }
};

TEST_F(PhysicsLayersTest, EveryShippedRangeTriggerIsOnTheRangesLayer) {
    // The tower base is listed by hand, while bot templates are collected from their folder, so a
    // new one there is covered without a change here. Subfolders are not searched.
    std::vector<std::string> templates = {"Prefabs/Towers/TowerBase.prefab.json"};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORINE_SOURCE_DIR) + "/assets/Prefabs/Bots")) {
        if (entry.path().string().ends_with(".prefab.json")) {
            // Turns the file found on disk back into a path below the asset root, as Spawn expects
            // it.
            templates.push_back("Prefabs/Bots/" + entry.path().filename().string());
        }
    }
    for (const std::string& name : templates) {
        const Engine::GameObject* object = Spawn(name, {});
        const auto ranges = Ranges(*object);
        for (const Engine::Collider* range : ranges) {
            // Stops the test at the first missing collider, since the checks below dereference it;
            // a wrong layer is only noted and the loop goes on.
            ASSERT_NE(range, nullptr) << name;
            EXPECT_TRUE(range->isTrigger()) << name;
            EXPECT_EQ(range->gameObject().layer(), RangesLayer) << name << "/" << range->gameObject().name();
        }
    }
}

TEST_F(PhysicsLayersTest, RangesTouchBodiesButNotOtherRanges) {
    // Must precede the contact checks, because it sets up the rule that the ranges layer does not
    // touch itself.
    Features::Initialization::ApplyPhysicsLayers();
    const Engine::GameObject* first = Spawn("Prefabs/Bots/MeleeBot.prefab.json", {0, 0, 0});
    // Half a unit apart, the first bot's ranges reach the second's body. That makes the missing
    // contact between ranges a result of the layers rather than of distance.
    const Engine::GameObject* second = Spawn("Prefabs/Bots/PlayerMeleeBot.prefab.json", {0.5f, 0, 0});
    // The body is the collider on the bot's root object, whereas the ranges come from the relays.
    const Engine::Collider* secondBody = second->GetComponent<Engine::Collider>();
    ASSERT_NE(secondBody, nullptr);
    for (const Engine::Collider* range : Ranges(*first)) {
        EXPECT_TRUE(InTriggerContact(*range, *secondBody)) << range->gameObject().name();
        // Compares each range of one bot with each range of the other, so one wrongly layered pair
        // is enough to fail, and the message names both.
        for (const Engine::Collider* other : Ranges(*second)) {
            EXPECT_FALSE(InTriggerContact(*range, *other)) << range->gameObject().name() << " and "
                                                           << other->gameObject().name();
        }
    }
    // The layer must also be found by its name, with the same number as the constant used in code.
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Ranges"), RangesLayer);
}

} // namespace
