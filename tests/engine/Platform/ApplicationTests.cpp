/*
 * Checks where persistent data is stored, when focus and pause notifications reach their
 * listeners, and that preferences written while quitting are saved. Application keeps static state
 * that outlives a test, so the fixture resets it in its destructor. The folder test swaps
 * environment variables through scoped objects and reads the resulting path back. The quitting
 * test stores a value from inside a handler, then loads the same file again to find it.
 */
#include "engine/Platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Storage/TempFolder.h"
#include "Support/EngineTest.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

using Engine::Application;

namespace {

/// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
public:
    // The name pointer is kept without a copy, so it must outlive this object, as string literals
    // do. The old value is copied before Apply runs, because setenv and unsetenv may invalidate
    // the pointer that getenv returned.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Apply(value);
    }
    // An empty optional unsets the variable, so one that did not exist before is removed again
    // instead of being left behind.
    ~ScopedEnvironment() { Apply(_old); }
    // A copy would restore the same variable a second time from its own destructor.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    const char* _name;
    std::optional<std::string> _old;
};

class ApplicationTest : public EngineTests::EngineTest {
protected:
    // This body runs before the folder member is destroyed, so the data path no longer names that
    // folder when it goes away.
    ~ApplicationTest() override {
        Application::ResetState();
        Application::SetPersistentDataPath("");
    }
    EngineTests::TempFolder folder;
};

TEST_F(ApplicationTest, DataFolderFollowsItsPrecedenceAndIsCreatedOnFirstUse) {
    struct Case {
        const char* name;
        std::optional<std::string> dataDirOption, velmorineDir, xdgHome, home;
        std::string expected;
    };
    const std::string root = folder.path();
    // The cases share one root, so each needs an expected folder that no earlier case has created.
    // That is why the relative XDG case uses root/h as its home: with root itself it would create
    // the folder that the last case expects to be absent.
    const Case cases[] = {
        {"option first", root + "/option", root + "/env", root + "/xdg", root, root + "/option"},
        {"then the variable", std::nullopt, root + "/env", root + "/xdg", root, root + "/env"},
        {"then XDG", std::nullopt, std::nullopt, root + "/xdg", root, root + "/xdg/velmorine"},
        {"a relative XDG is ignored", std::nullopt, std::nullopt, "relative", root + "/h", root + "/h/.local/share/velmorine"},
        {"then home", std::nullopt, std::nullopt, std::nullopt, root, root + "/.local/share/velmorine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment velmorine("VELMORINE_DATA_DIR", c.velmorineDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgHome);
        ScopedEnvironment home("HOME", c.home);
        Application::SetPersistentDataPath(c.dataDirOption.value_or(""));
        // Setting the path has not created anything yet; the folder appears only once
        // persistentDataPath is called on the next line.
        EXPECT_FALSE(std::filesystem::exists(c.expected));
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, NotificationsAreRaisedOnlyWhenTheStateChanges) {
    std::vector<std::string> seen;
    Application::focusChanged += [&](bool focused) { seen.push_back(focused ? "focus" : "blur"); };
    Application::pauseChanged += [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); };
    // The application starts out focused, so this call changes nothing and adds no entry. The
    // first false then gives "blur" and the second is dropped.
    Application::NotifyFocusChanged(true);
    Application::NotifyFocusChanged(false);
    Application::NotifyFocusChanged(false);
    Application::NotifyPauseChanged(true);
    Application::NotifyPauseChanged(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume"}));
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, QuittingIsRaisedOnceAndWhatItsHandlersStoreIsSaved) {
    Engine::Preferences::ResetForTests(folder.File("preferences.json"));
    int raised = 0;
    Application::quitting += [&] {
        ++raised;
        Engine::Preferences::SetInt("lastSession", 1);
        // Throwing after the store shows that a failing handler neither escapes NotifyQuitting nor
        // keeps the preference from being saved.
        throw std::runtime_error("handler failed");
    };
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::NotifyQuitting();
    Application::NotifyQuitting();
    // The count covers Quit and both NotifyQuitting calls together.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(LogHasError("handler failed"));

    Engine::Preferences::ResetForTests(folder.File("preferences.json"));
    EXPECT_EQ(Engine::Preferences::GetInt("lastSession"), 1);
    Engine::Preferences::ResetForTests("");
}

} // namespace
