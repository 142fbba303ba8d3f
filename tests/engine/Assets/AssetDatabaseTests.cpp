/*
 * Loads the test content through the asset database and checks identity, field values, typed
 * references and failures. A load by path returns a shared object, and references inside a file
 * lead to the same objects a direct load gives. The fixture registers the classes and sets the
 * root before each test, which the relative paths depend on. The last test resets the runtime to
 * show that loaded assets live no longer than the run.
 */
#include "ContentTestClasses.h"
#include "engine/Assets/Prefab.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace ContentTests;
using Engine::AssetDatabase;
using Engine::ContentError;

namespace {

using AssetDatabaseTest = ContentTest;

TEST_F(AssetDatabaseTest, AnAssetIsLoadedOnceAndSharedByEveryReference) {
    Balance* balance = AssetDatabase::Load<Balance>("Settings/Balance.json");
    // The path is normalised before the lookup; otherwise the two spellings would yield two
    // objects.
    EXPECT_EQ(AssetDatabase::Load<Balance>("Settings//./Balance.json"), balance);
    Balance* light = AssetDatabase::Load<Balance>("Settings/Light.json");
    EXPECT_EQ(balance->_next.TryGet(), light);
    EXPECT_EQ(balance->name(), "Balance");
}

TEST_F(AssetDatabaseTest, ReadsEachKindOfValueAndKeepsDefaultsForMissingKeys) {
    const Balance& balance = *AssetDatabase::Load<Balance>("Settings/Balance.json");
    EXPECT_FLOAT_EQ(balance._damage, 2.5f);
    EXPECT_EQ(balance._title, std::optional<std::string>("Heavy"));
    EXPECT_EQ(balance._mood, Mood::Angry);
    EXPECT_FLOAT_EQ(balance._tint.r, 1.0f);
    // The alpha is stored as a byte, 128 of 255, which is about 0.502 and not exactly one half.
    EXPECT_FLOAT_EQ(balance._tint.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(balance._falloff.Evaluate(2.0f), 0.0f);
    EXPECT_EQ(balance._levels, (std::vector<std::int32_t>{1, 2, 3}));

    const Balance& light = *AssetDatabase::Load<Balance>("Settings/Light.json");
    // Differs from the class default of 1, so the file was read; the fields checked below still
    // hold their defaults.
    EXPECT_FLOAT_EQ(light._damage, 0.5f);
    EXPECT_EQ(light._title, std::nullopt);
    EXPECT_EQ(light._mood, Mood::Calm);
    EXPECT_EQ(light._tint, Engine::Color::white());
    EXPECT_FALSE(light._next.IsSet());
}

TEST_F(AssetDatabaseTest, APrefabReferenceIsCheckedAgainstTheRootsComponents) {
    const Balance& arsenal = *AssetDatabase::Load<Balance>("Settings/Arsenal.json");
    ASSERT_TRUE(arsenal._turret);
    EXPECT_EQ(&arsenal._turret.Get(), AssetDatabase::Load<Engine::Prefab>("Prefabs/Turret.prefab.json"));
    EXPECT_TRUE(arsenal._turret.Get().RootHas<Launcher>());
    // Looks at the root alone: the turret does carry a Sighting, but on its Barrel child.
    EXPECT_FALSE(arsenal._turret.Get().RootHas<Sighting>());
}

TEST_F(AssetDatabaseTest, ACycleOfAssetReferencesFailsAndIsNotKept) {
    // The second round matters: if the failed load had left a half-read asset behind, it would be
    // returned now and reach the FAIL.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            AssetDatabase::Load<Balance>("Settings/CycleA.json");
            FAIL() << "a cycle loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(
                std::string(error.what()).find("Settings/CycleA.json -> Settings/CycleB.json -> Settings/CycleA.json"),
                std::string::npos)
                << error.what();
        }
    }
}

TEST_F(AssetDatabaseTest, AssetsGoWithTheRunAndAPathMayNotLeaveTheRoot) {
    Engine::Ref<Balance> balance(AssetDatabase::Load<Balance>("Settings/Balance.json"));
    Engine::Runtime::Instance().Reset();
    // The Ref notices that its asset is gone, where a raw pointer would dangle.
    EXPECT_FALSE(balance);
    // The reset drops the assets but not the root, so the same path loads afresh.
    EXPECT_TRUE(AssetDatabase::Load<Balance>("Settings/Balance.json"));
    for (const char* path : {"../Assets/content/Settings/Balance.json", "/etc/passwd", "", "Settings\\Balance.json"}) {
        EXPECT_THROW(AssetDatabase::LoadAsset(path), ContentError) << path;
    }
    // The file itself is valid and loads as a Balance; asking for it as a Prefab must throw and
    // not hand back a null pointer.
    EXPECT_THROW(AssetDatabase::Load<Engine::Prefab>("Settings/Balance.json"), ContentError);
}

} // namespace
