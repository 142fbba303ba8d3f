/*
 * Checks that the debug helper puts a fixed tag and a coloured label before the text and logs at
 * information level, even for a warning. A capture sink replaces the console while the lines are
 * written.
 */
#include <gtest/gtest.h>

#include "Core/Extensions/DebugHelper.h"
#include "engine/Platform/Log.h"

namespace {

TEST(DebugHelper, WritesTaggedLinesAtInformationLevelWhateverTheLabel) {
    auto log = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::AddSink(log);
    Core::Extensions::DebugHelper::LogWarning("Wallet", "low funds");
    Core::Extensions::DebugHelper::LogReady("");
    // Undone before the assertions, because a failing ASSERT_EQ returns from the test at once.
    Engine::Log::RemoveSink(log);
    Engine::Log::SetConsoleEnabled(true);

    const std::string tag = "<b>[<color=red>Q</color><color=blue>R</color><color=green>Z</color>]</b> ";
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, tag + "<b><color=yellow>Warning: </color></b> Wallet low funds");
    EXPECT_EQ(lines[1].text, tag + "<b><color=green>Ready: </color></b> ");
    EXPECT_EQ(Core::Extensions::DebugHelper::QrzPrefix(), tag);
}

} // namespace
