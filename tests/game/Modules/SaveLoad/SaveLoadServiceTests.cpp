#include <gtest/gtest.h>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

using namespace Modules::SaveLoad;
using Engine::FileSystem;

namespace {

class SaveLoadServiceTest : public GameTests::GameTest {
protected:
    GameTests::TempDataFolder folder;
    Impl::SaveLoadService service;
};

TEST_F(SaveLoadServiceTest, NamesCarryTheSaveVersion) {
    EXPECT_EQ(SaveLoadConstants::BuildPrefsKey("CurrentLevelIndex"), "CurrentLevelIndex.saveversion14");
    EXPECT_EQ(SaveLoadConstants::UnlockedItemsFilePath(), folder.File("unlocked_itemssaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::SingleProgressionsFilePath(), folder.File("single_progressionssaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::AnalyticDataFilePath(), folder.File("analytic_datasaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::MetaCardsLevelFilePath(), folder.File("meta_cards_levelssaveversion14.json"));
}

TEST_F(SaveLoadServiceTest, PreferenceValuesAreStoredUnderVersionedKeysAndFlushed) {
    service.SaveInt("CurrentWorldIndex", 2);
    service.SaveFloat("Currency_Gold", 12.5f);
    service.SaveBool("flag", true);
    Engine::Preferences::ResetForTests(""); // forget memory: read back from disk
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentWorldIndex.saveversion14"), 2);
    EXPECT_EQ(service.LoadFloat("Currency_Gold", 0.0f), 12.5f);
    EXPECT_TRUE(service.LoadBool("flag"));
    Engine::Preferences::SetInt(SaveLoadConstants::BuildPrefsKey("flag"), 2);
    EXPECT_FALSE(service.LoadBool("flag"));
    EXPECT_EQ(service.LoadInt("missing", 7), 7);
}

TEST_F(SaveLoadServiceTest, RecordsAreWrittenAsCompactJsonInDeclaredOrder) {
    auto item = std::make_shared<Impl::UnlockedItem>("Tower_Cannon", true, false);
    std::vector<std::shared_ptr<Impl::UnlockedItem>> items{item};
    service.SaveUnlockedItemsData(&items);
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::UnlockedItemsFilePath()),
              R"({"_items":[{"_itemStringId":"Tower_Cannon","_needToShowInCardsAsNew":true,"_needToShowPopup":false}]})");

    service.SaveSingleProgressions({"tutorial_1", "tutorial_2"});
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::SingleProgressionsFilePath()), R"({"_items":["tutorial_1","tutorial_2"]})");

    Engine::Clock::Fix(638400000000000123);
    auto analytics = std::make_shared<Modules::Analytic::Data::AnalyticData>();
    Engine::Clock::Fix(std::nullopt);
    analytics->SetLaunchNumber(3);
    service.SaveAnalyticData(analytics);
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::AnalyticDataFilePath()),
              R"({"_firstLaunchTicks":638400000000000123,"_launchNumber":3})");
    EXPECT_EQ(service.LoadAnalyticData()->FirstLaunchTicks(), 638400000000000123);
}

TEST_F(SaveLoadServiceTest, MissingOrEmptyFilesGiveDefaults) {
    EXPECT_EQ(service.LoadAnalyticData()->LaunchNumber(), 0);
    EXPECT_TRUE(service.LoadSavedSingleProgressions().empty());
    FileSystem::WriteAllText(SaveLoadConstants::UnlockedItemsFilePath(), "{}");
    EXPECT_TRUE(service.LoadUnlockedItemsData().empty());
    EXPECT_TRUE(service.SaveUnlockedItemsData(nullptr));
}

TEST_F(SaveLoadServiceTest, DeleteAllSavesRemovesFilesAndKeysButNotBackups) {
    service.SaveInt("CurrentLevelIndex", 1);
    service.SaveSingleProgressions({"a"});
    service.SaveSingleProgressions({"b"});
    service.DeleteAllSaves();
    EXPECT_FALSE(FileSystem::Exists(SaveLoadConstants::SingleProgressionsFilePath()));
    EXPECT_TRUE(FileSystem::Exists(SaveLoadConstants::SingleProgressionsFilePath() + ".back"));
    EXPECT_EQ(service.LoadInt("CurrentLevelIndex", -1), -1);
}

TEST(SaveLoadFacade, RejectsAMissingServiceByName) {
    try {
        Impl::SaveLoadFacade facade(nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "saveLoadService");
    }
}

} // namespace
