/*
 * Runs the unlocked-items service against JSON text on disk, with game settings generated for each
 * test. A test may first write the saved file, then builds a service and calls LoadUnlockedItems,
 * whose argument picks the start lists (true) or the file (false). Outcomes are checked in the
 * service's own answers, in the number of item saves counted by the spy, and in the exact text
 * left in the file. Ids in the tests vary in letter case because matching has to ignore it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Features/GameCore/Items/Impl/GameItemsManagementService.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"

using Features::GameCore::Items::Impl::GameItemsManagementService;
using Modules::SaveLoad::SaveLoadConstants;

namespace {

// The members are built in the order they are declared and destroyed in reverse, so both folders
// exist before the spy does and outlive it.
class GameItemsManagementServiceTest : public GameTests::GameTest {
  protected:
    // Writes and loads the settings anew on each call, while the spy is shared, so save counts add
    // up over a whole test.
    GameItemsManagementService MakeService(bool enableSaveLoad = true) {
        return GameItemsManagementService(MetaTests::LoadGameSettings(content, enableSaveLoad), storage);
    }
    // Reads the file directly rather than through the service, which lets a test compare the exact
    // stored text, including field order and spelling.
    static std::string SavedText() { return Engine::FileSystem::ReadAllText(SaveLoadConstants::UnlockedItemsFilePath()); }
    // Takes the items as bare JSON objects separated by commas and adds the enclosing list. The
    // write goes around the spy, so preparing a file leaves unlockedItemsSaves at 0.
    void StoreItems(const std::string& itemsJson) const {
        Engine::FileSystem::WriteAllText(SaveLoadConstants::UnlockedItemsFilePath(), R"({"_items":[)" + itemsJson + "]}");
    }

    GameTests::TempDataFolder folder;
    MetaTests::ContentFolder content;
    std::shared_ptr<MetaTests::SaveLoadSpy> storage = std::make_shared<MetaTests::SaveLoadSpy>();
};

TEST_F(GameItemsManagementServiceTest, RejectsMissingDependenciesInParameterOrder) {
    // Both arguments are missing here, so the name returned shows which one is checked first.
    EXPECT_EQ(MetaTests::NullParameterOf([] { GameItemsManagementService({}, nullptr); }), "gameSettings");
    auto settings = MetaTests::LoadGameSettings(content, true);
    // Valid settings are needed to get past the first check and reach the one for the facade.
    EXPECT_EQ(MetaTests::NullParameterOf([&] { GameItemsManagementService(settings, nullptr); }), "saveLoadFacade");
}

TEST_F(GameItemsManagementServiceTest, QueriesAnswerFalseBeforeTheLoad) {
    // Both flags are set in the file, so the false answers below can come only from the data not
    // having been loaded yet.
    StoreItems(R"({"_itemStringId":"Laser","_needToShowInCardsAsNew":true,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    std::vector<Features::GameCore::Data::UnlockItemViewDto> shown;

    EXPECT_FALSE(service.IsItemUnlocked("Laser"));
    EXPECT_FALSE(service.NeedToShowInAsNewInCards("Laser"));
    EXPECT_FALSE(service.TryGetItemsToShowPopup(shown));
}

TEST_F(GameItemsManagementServiceTest, TheFirstLaunchIgnoresTheFileAndStoresTheStartLists) {
    StoreItems(R"({"_itemStringId":"Laser","_needToShowInCardsAsNew":false,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    // True means first launch: the stored Laser entry is replaced by the items the settings unlock
    // on start.
    service.LoadUnlockedItems(true);

    EXPECT_FALSE(service.IsItemUnlocked("Laser"));
    EXPECT_TRUE(service.NeedToShowInAsNewInCards("cannon"));
    // Towers are written before ingredients. Start items are flagged as new for the cards but not
    // for the popup.
    EXPECT_EQ(SavedText(), R"({"_items":[{"_itemStringId":"Cannon","_needToShowInCardsAsNew":true,"_needToShowPopup":false},)"
                           R"({"_itemStringId":"Fire","_needToShowInCardsAsNew":true,"_needToShowPopup":false}]})");
}

TEST_F(GameItemsManagementServiceTest, ALaterLaunchReadsTheFile) {
    // The stored id is lower case and the queries below use other spellings, so a case-sensitive
    // lookup would fail here.
    StoreItems(R"({"_itemStringId":"laser","_needToShowInCardsAsNew":false,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    service.LoadUnlockedItems(false);

    EXPECT_TRUE(service.IsItemUnlocked("LASER"));
    EXPECT_FALSE(service.NeedToShowInAsNewInCards("Laser"));
    // Cannon is on the start list but not in the file, which shows that a later launch does not
    // merge the two.
    EXPECT_FALSE(service.IsItemUnlocked("Cannon"));
    // Loading from the file must not write it back.
    EXPECT_EQ(storage->unlockedItemsSaves, 0);
}

TEST_F(GameItemsManagementServiceTest, AnUnlockAddsOnceIgnoringCaseAndKeepsTheFlagsItWasGiven) {
    GameItemsManagementService service = MakeService();
    // Nothing was stored beforehand, so the list starts empty and the saved text below holds Laser
    // alone.
    service.LoadUnlockedItems(false);
    service.UnlockItem("Laser", true);
    // Same item in another case and with the popup flag off. It must neither add a second entry
    // nor reset the flag, and as nothing changes the save count stays at 1.
    service.UnlockItem("LASER", false);

    EXPECT_EQ(storage->unlockedItemsSaves, 1);
    EXPECT_EQ(SavedText(), R"({"_items":[{"_itemStringId":"Laser","_needToShowInCardsAsNew":true,"_needToShowPopup":true}]})");
}

TEST_F(GameItemsManagementServiceTest, ThePopupListsKnownFlaggedItemsInOrderWithTheSettingsSpelling) {
    // One entry per case: a flagged item in lower case, a known item without the popup flag, a
    // flagged id the settings do not have, and a flagged item in upper case. Only ice and LASER
    // qualify.
    StoreItems(R"({"_itemStringId":"ice","_needToShowInCardsAsNew":true,"_needToShowPopup":true},)"
               R"({"_itemStringId":"Cannon","_needToShowInCardsAsNew":true,"_needToShowPopup":false},)"
               R"({"_itemStringId":"Ghost","_needToShowInCardsAsNew":true,"_needToShowPopup":true},)"
               R"({"_itemStringId":"LASER","_needToShowInCardsAsNew":true,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    service.LoadUnlockedItems(false);
    // The list starts with a leftover entry, so a size of 2 afterwards proves that the call
    // replaces the contents instead of appending to them.
    std::vector<Features::GameCore::Data::UnlockItemViewDto> shown{
        Features::GameCore::Data::UnlockItemViewDto::Build("stale", "stale", {})};

    ASSERT_TRUE(service.TryGetItemsToShowPopup(shown));
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ItemStringId(), "Ice");
    EXPECT_EQ(shown[0].ItemName(), "Ice Essence");
    EXPECT_EQ(shown[1].ItemStringId(), "Laser");
    EXPECT_TRUE(service.TryGetItemsToShowPopup(shown)); // the flags are left as they were
}

TEST_F(GameItemsManagementServiceTest, OnlyUnknownFlaggedItemsGiveNoPopup) {
    // The popup flag alone is not enough: Ghost has no settings to take a name from, so the result
    // is false and the list stays empty.
    StoreItems(R"({"_itemStringId":"Ghost","_needToShowInCardsAsNew":true,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    service.LoadUnlockedItems(false);
    std::vector<Features::GameCore::Data::UnlockItemViewDto> shown;

    EXPECT_FALSE(service.TryGetItemsToShowPopup(shown));
    EXPECT_TRUE(shown.empty());
}

TEST_F(GameItemsManagementServiceTest, ReportsClearFlagsAndSaveOnlyWhenSomethingChanged) {
    StoreItems(R"({"_itemStringId":"Laser","_needToShowInCardsAsNew":true,"_needToShowPopup":true},)"
               R"({"_itemStringId":"Ice","_needToShowInCardsAsNew":true,"_needToShowPopup":true})");
    GameItemsManagementService service = MakeService();
    service.LoadUnlockedItems(false);

    // Two flags are cleared by one call with a single save, and the unknown Ghost is passed over.
    service.ReportItemPopupShown({"laser", "Ice", "Ghost"});
    EXPECT_EQ(storage->unlockedItemsSaves, 1);
    // Laser's popup flag is already off and the next call names no items, so neither may save.
    service.ReportItemPopupShown({"Laser"});
    service.ReportItemPopupShown({});
    EXPECT_EQ(storage->unlockedItemsSaves, 1);

    // Only the first of these three calls changes a flag, which takes the count from 1 to 2. The
    // second finds it cleared and the third finds no such item.
    service.ReportItemsCardShown("LASER");
    service.ReportItemsCardShown("Laser");
    service.ReportItemsCardShown("Ghost");
    EXPECT_EQ(storage->unlockedItemsSaves, 2);
    EXPECT_FALSE(service.NeedToShowInAsNewInCards("Laser"));
    // Ice had its popup reported but not its card, so the two flags are cleared independently.
    EXPECT_TRUE(service.NeedToShowInAsNewInCards("Ice"));
}

TEST_F(GameItemsManagementServiceTest, WithSavingDisabledChangesStayInMemory) {
    StoreItems(R"({"_itemStringId":"Laser","_needToShowInCardsAsNew":true,"_needToShowPopup":true})");
    const std::string before = SavedText();
    GameItemsManagementService service = MakeService(false);
    // With saving enabled this first-launch load would overwrite the file with the start lists.
    service.LoadUnlockedItems(true);
    service.UnlockItem("Ice", true);
    service.ReportItemsCardShown("Ice");

    EXPECT_TRUE(service.IsItemUnlocked("Ice"));
    EXPECT_FALSE(service.NeedToShowInAsNewInCards("Ice"));
    EXPECT_EQ(storage->unlockedItemsSaves, 0);
    EXPECT_EQ(SavedText(), before);
}

TEST_F(GameItemsManagementServiceTest, ServesTheInBattleCardsThroughTheirInterface) {
    GameItemsManagementService service = MakeService();
    service.LoadUnlockedItems(true);
    // The same object seen through the battle's interface, so a change made by way of cards must
    // show up in service.
    Features::GameLevel::Services::IInGameCardItemsService& cards = service;

    EXPECT_TRUE(cards.IsItemUnlocked("Cannon"));
    EXPECT_FALSE(cards.IsItemUnlocked("Laser"));
    cards.ReportItemsCardShown("Cannon");
    EXPECT_FALSE(service.NeedToShowInAsNewInCards("Cannon"));
}

} // namespace
