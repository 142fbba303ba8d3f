/*
 * Checks that the lookup from player level to progression step returns the first matching entry,
 * and reports failure but still hands the entry back when its id is empty or absent.
 */
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Support/GameTest.h"

#include <gtest/gtest.h>

using Features::GameLevel::Data::LevelSettings;
using Features::GameLevel::Data::PlayerLevelToProgressionId;

namespace {

class LevelSettingsTest : public GameTests::GameTest {};

TEST_F(LevelSettingsTest, ProgressionStepLookupTakesTheFirstEntryAndNeedsAnId) {
    auto* settings = Engine::CreateObject<LevelSettings>();
    settings->SetPlayerLevelToProgressionIds({PlayerLevelToProgressionId(2, "second"),
                                              PlayerLevelToProgressionId(2, "later"), PlayerLevelToProgressionId(3, ""),
                                              PlayerLevelToProgressionId(4, std::nullopt)});
    struct Case {
        int playerLevel;
        bool found;
        std::optional<std::optional<std::string>> entryId; // outer none: no entry handed back
    };
    // Typed as an optional string so that the case for level 4 gets a filled outer optional around
    // an empty inner one: an entry without an id. A bare nullopt, as for level 5, empties the
    // outer one instead.
    const std::optional<std::string> absentId;
    for (const Case& lookup : {Case{2, true, "second"}, Case{3, false, std::string()}, Case{4, false, absentId},
                               Case{5, false, std::nullopt}}) {
        SCOPED_TRACE(lookup.playerLevel);
        const PlayerLevelToProgressionId* entry = nullptr;
        EXPECT_EQ(settings->TryGetPlayerLevelToProgressionId(lookup.playerLevel, entry), lookup.found);
        // Must stop the test on a mismatch, because the comparison below dereferences the expected
        // entry id.
        ASSERT_EQ(entry != nullptr, lookup.entryId.has_value());
        if (entry) {
            EXPECT_EQ(entry->SingleProgressionId(), *lookup.entryId);
        }
    }
}

} // namespace
