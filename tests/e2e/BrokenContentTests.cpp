// Broken content never starts a game: each case below breaks one authored value of a copy of
// the shipped content, and the run must stop before its first frame with a non-zero exit and
// a message on stderr that names the file, the object path and the field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "RunBinary.h"

namespace {

// One row breaks one value: the test writes `value` at `pointer` in a copy of `file`, then looks
// in stderr for `file` and every entry of `mentions`.
struct BrokenCase {
    // Also names the test and its folder, so it must be unique and, by GoogleTest's rule, made of
    // letters, digits and underscores.
    const char* name;
    const char* file;    ///< under the asset folder
    const char* pointer; ///< JSON pointer of the value to replace
    // JSON has no literal for infinity or NaN, so those rows give a quoted string such as
    // "Infinity", while -1 or [] stands bare.
    const char* value;   ///< the broken value, as JSON
    // Each entry is searched for on its own, so their order in the message is free and a row may
    // give just the end of a path.
    std::vector<const char*> mentions; ///< what the message must name: the object path and field
};

const char* const kLevel = "Settings/Levels/Level_1.json";
const char* const kGame = "Settings/GameSettings.json";

// The indices in `pointer` come back in another form in the message: /_waveSettings/1/ is expected
// as _waveSettings[1]. InfiniteScale replaces a whole array of three, so its pointer has no index,
// yet the message must still point at element [1], the one that is broken.
const BrokenCase kCases[] = {
    {"InfiniteWaveDuration", kLevel, "/fields/_wavesCollection/_waveSettings/0/_waveDurationInSeconds", "\"Infinity\"",
     {"LevelSettings", "_wavesCollection._waveSettings[0]._waveDurationInSeconds", "finite"}},
    {"NegativeWaveDuration", kLevel, "/fields/_wavesCollection/_waveSettings/1/_waveDurationInSeconds", "-1",
     {"LevelSettings", "_wavesCollection._waveSettings[1]._waveDurationInSeconds"}},
    {"NoWaves", kLevel, "/fields/_wavesCollection/_waveSettings", "[]", {"LevelSettings", "_wavesCollection._waveSettings", "at least one wave"}},
    {"InfiniteTitleDuration", kLevel, "/fields/_wavesCollection/_waveTitleDuration", "\"Infinity\"",
     {"LevelSettings", "_wavesCollection._waveTitleDuration"}},
    {"NegativeBotCount", kLevel, "/fields/_wavesCollection/_waveSettings/0/_waveItemSettings/0/_maxBotCountToSpawn", "-3",
     {"LevelSettings", "_wavesCollection._waveSettings[0]._waveItemSettings[0]._maxBotCountToSpawn", "0 or more"}},
    {"NaNSpawnDelay", kLevel, "/fields/_wavesCollection/_waveSettings/0/_waveItemSettings/0/_spawnDelay", "\"NaN\"",
     {"LevelSettings", "_waveItemSettings[0]._spawnDelay"}},
    {"ZeroExperienceBase", kLevel, "/fields/_experienceToNextLevelBaseValue", "0", {"LevelSettings", "_experienceToNextLevelBaseValue", "above 0"}},
    {"NaNExperienceMultiplier", kLevel, "/fields/_experienceMultiplier", "\"NaN\"", {"LevelSettings", "_experienceMultiplier"}},
    {"InfiniteExperienceMultiplier", kLevel, "/fields/_experienceMultiplier", "\"-Infinity\"", {"LevelSettings", "_experienceMultiplier"}},
    {"NegativeMainPointHealth", kLevel, "/fields/_mainPointInitialHealth", "-50", {"LevelSettings", "_mainPointInitialHealth"}},
    {"MistypedLevelName", kLevel, "/fields/_levelName", "7", {"LevelSettings", "_levelName", "expected"}},
    {"UnknownLevelField", kLevel, "/fields/_bonusWaves", "3", {"LevelSettings", "_bonusWaves", "unknown field"}},
    {"MissingLevelTemplate", kLevel, "/fields/_levelPrefab", "\"Prefabs/Levels/Nowhere.prefab.json\"",
     {"LevelSettings", "_levelPrefab", "Nowhere.prefab.json"}},
    {"NoTowerUnlockedAtStart", kGame, "/fields/_unLockedTowersOnStart", "[]", {"GameSettings", "_unLockedTowersOnStart", "at least one tower"}},
    {"NoWorld", kGame, "/fields/_worldSettings", "[]", {"GameSettings", "_worldSettings", "at least one world"}},
    {"WorldWithoutLevels", kGame, "/fields/_worldSettings/0/_levels", "[]", {"GameSettings", "_worldSettings[0]._levels", "at least one level"}},
    {"NegativeTeamCount", kGame, "/fields/_playerTeamSettings/0/_count", "-2", {"GameSettings", "_playerTeamSettings[0]._count"}},
    {"NegativeCardCount", kGame, "/fields/_maxCardsCount", "-1", {"GameSettings", "_maxCardsCount"}},
    {"TowerWithoutLevels", "Settings/Towers/LaserTower.json", "/fields/_towerLevels", "[]",
     {"InGameTowerLevelsSettings", "_towerLevels", "at least one level"}},
    {"NaNPosition", "Prefabs/Levels/Level_1.prefab.json", "/root/children/0/transform/localPosition/0", "\"NaN\"",
     {"Level_1/", "transform.localPosition[0]", "finite"}},
    {"InfiniteScale", "Prefabs/Levels/Level_1.prefab.json", "/root/children/0/transform/localScale", "[1, \"Infinity\", 1]",
     {"Level_1/", "transform.localScale[1]"}},
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, StopsTheStartWithANonZeroExitNamingFileObjectAndField) {
    const BrokenCase& broken = GetParam();
    const auto folder = E2E::FreshFolder(std::string("broken-") + broken.name);
    // The break goes into a copy, so the shipped content stays whole for the other tests.
    const auto assets = E2E::CopyShippedContent(folder);
    E2E::SetContentValue(assets, broken.file, broken.pointer, broken.value);

    // Both ways of starting, with the built-in player and with a plain frame count, have to refuse
    // the content. `errors` is declared inside the loop, so no message of the first run can
    // satisfy the checks of the second.
    for (const char* mode : {"--headless --autoplay", "--headless --frames 600"}) {
        SCOPED_TRACE(mode);
        std::string errors;
        const int exitCode = E2E::RunVelmorineCapturingErrors(
            std::string(mode) + " --assets \"" + assets.string() + "\" --data-dir \"" + (folder / "data").string() + "\"",
            folder / "stderr.txt", errors);
        // EXPECT rather than ASSERT lets a failing row report each missing mention, still try the
        // second mode and remove its folder.
        EXPECT_NE(exitCode, 0);
        EXPECT_NE(errors.find(broken.file), std::string::npos) << errors;
        for (const char* mention : broken.mentions) {
            EXPECT_NE(errors.find(mention), std::string::npos) << "missing '" << mention << "' in: " << errors;
        }
    }
    std::filesystem::remove_all(folder);
}

// ValuesIn makes one test per row, so a new row in kCases needs no other change; the lambda
// replaces GoogleTest's running number with the row's name.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

} // namespace
