/*
 * Checks that console output drops the known rich-text tags while the file and capture sinks
 * receive the text as logged. ConsoleLine logs one message with stdout captured, so a test can
 * compare exactly what was printed. The sink test uses the same helper just to log, and ignores
 * what it returns.
 */
#include "engine/Platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Storage/TempFolder.h"

namespace {

// What the console shows of one line at information level.
std::string ConsoleLine(const std::string& text) {
    Engine::Log::SetConsoleEnabled(true);
    ::testing::internal::CaptureStdout();
    Engine::Log::Info(text);
    return ::testing::internal::GetCapturedStdout();
}

// The console leaves the rich-text tags out; what only looks like a tag stays.
TEST(LogConsole, ShowsTheTextWithoutItsMarkup) {
    // In the second case the square brackets survive because they are not tags, and the space
    // inside the removed grey tag joins the one after it, which leaves two spaces before x.
    const struct {
        const char* logged;
        const char* shown;
    } cases[] = {
        {"Open scene async <b>Game</b>", "[info] Open scene async Game\n"},
        {"<b>[<color=red>Q</color>]</b> <b><color=grey>Log: </color></b> x", "[info] [Q] Log:  x\n"},
        {"<size=120%>big</size> <i>and</i> <#FF0000>red</color>", "[info] big and red\n"},
        {"1 < 2, <unknown> and a lone <", "[info] 1 < 2, <unknown> and a lone <\n"},
        {"plain", "[info] plain\n"},
    };
    for (const auto& line : cases) {
        EXPECT_EQ(ConsoleLine(line.logged), line.shown) << line.logged;
    }
}

TEST(LogConsole, TheFileAndTheCapturesKeepTheTextAsWritten) {
    const EngineTests::TempFolder folder;
    auto file = std::make_shared<Engine::FileLogSink>(folder.File("velmorine.log"));
    auto capture = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::AddSink(file);
    Engine::Log::AddSink(capture);
    ConsoleLine("<b>Game</b>");
    Engine::Log::RemoveSink(file);
    Engine::Log::RemoveSink(capture);
    // With the sink already removed from the log, this gives up the test's own reference before
    // the file is read back.
    file.reset();

    std::ifstream written(folder.File("velmorine.log"));
    std::stringstream text;
    text << written.rdbuf();
    // The file sink adds the level prefix and a newline, while the capture holds the bare message.
    EXPECT_EQ(text.str(), "[info] <b>Game</b>\n");
    EXPECT_EQ(capture->Texts(Engine::LogLevel::Info), std::vector<std::string>{"<b>Game</b>"});
}

} // namespace
