/*
 * Loads a prefab from the test content directory, instantiates it and checks that the collider and
 * rigidbody settings written in the JSON arrive on the copy's components.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Support/EngineTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace {

using PhysicsContentTest = EngineTests::EngineTest;

TEST_F(PhysicsContentTest, CollidersAreAuthoredInPrefabs) {
    Engine::AssetDatabase::SetRoot(((std::filesystem::path(VELMORINE_TESTS_DIR) / "engine/Physics") / "content").string());
    auto* prefab = Engine::AssetDatabase::Load<Engine::Prefab>("Trigger.prefab.json");
    Engine::GameObject* copy = Engine::Instantiate(*prefab);
    // The asset root is shared by all loads, so it goes back to the default before the checks: a
    // failing ASSERT_NE returns early and would leave the test root in place.
    Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);

    auto* box = copy->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), Engine::Vector3(4, 2, 6));
    EXPECT_EQ(box->center(), Engine::Vector3(0, 1, 0));
    EXPECT_TRUE(copy->GetComponent<Engine::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(copy->GetComponentInChildren<Engine::SphereCollider>()->radius(), 1.5f);
}

} // namespace
