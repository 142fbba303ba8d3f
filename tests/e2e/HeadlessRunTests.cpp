#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RunBinary.h"

namespace {

nlohmann::json ReadSummary(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

TEST(HeadlessRun, TenFramesExitCleanly) { EXPECT_EQ(E2E::RunVelmorine("--headless --frames 10"), 0); }

TEST(HeadlessRun, SameSeedWritesTheSameSummaryExceptWallTime) {
    const auto folder = E2E::FreshFolder("summary");
    for (const char* name : {"a.json", "b.json"}) {
        const auto path = folder / name;
        ASSERT_EQ(E2E::RunVelmorine("--headless --frames 600 --seed 7 --data-dir \"" + (folder / "data").string() +
                                    "\" --summary-json \"" + path.string() + "\""),
                  0);
    }
    auto first = ReadSummary(folder / "a.json");
    auto second = ReadSummary(folder / "b.json");
    EXPECT_EQ(first["frames"], 600);
    EXPECT_EQ(first["seed"], 7);
    first.erase("wallSeconds");
    second.erase("wallSeconds");
    EXPECT_EQ(first, second);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, UnknownFlagFailsWithUsage) { EXPECT_NE(E2E::RunVelmorine("--no-such-flag"), 0); }

} // namespace
