/*
 * Keeps process-wide application state in one function-local static that the methods here reach
 * through State(). Paths come from explicit overrides first, then from environment variables. The
 * Notify methods store the new state before raising their event, so handlers that query it see the
 * current value, and exceptions thrown by handlers end in the log.
 */
#include "engine/Platform/Application.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

namespace Engine {

namespace {

// ResetState repeats the defaults of the non-path fields, so the two places must change together.
struct ApplicationState {
    std::string dataFolderOverride;
    // Empty means not resolved yet.
    std::string resolvedDataFolder;
    // Set once creation was attempted, even if it failed.
    bool dataFolderReady = false;
    std::string assetsOverride;
    bool quitRequested = false;
    bool quittingRaised = false;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
    std::string version = "0.1.0";
};

// Built on the first call, so use during static initialisation finds it constructed.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Unset and empty variables both yield an empty string, so callers fall through to their next
// choice.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string DefaultDataFolder() {
    if (auto fromEnvironment = Environment("VELMORINE_DATA_DIR"); !fromEnvironment.empty()) {
        return fromEnvironment;
    }
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return xdg + "/velmorine";
    }
    if (auto home = Environment("HOME"); !home.empty()) {
        return home + "/.local/share/velmorine";
    }
    return "velmorine-data";
}

// Makes the path absolute against the current working folder and tidies it as text, without
// resolving symbolic links: "/a/b/../c/" becomes "/a/c". If that fails, the path is used as given.
std::string Normalised(const std::string& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    std::string text = error ? path : absolute.lexically_normal().string();
    // The size check keeps the root "/" intact.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// Stops handler exceptions here; NotifyQuitting depends on this to reach its save.
template <typename... Args>
void Raise(const char* what, const Event<Args...>& event, Args... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in an application ") + what + " handler: " + DescribeException(error));
    } catch (...) {
        Log::Error(std::string("Exception in an application ") + what + " handler: non-standard exception");
    }
}

} // namespace

std::string Application::persistentDataPath() {
    auto& state = State();
    // Resolved once, so later changes to the environment or working folder have no effect until
    // SetPersistentDataPath clears the cache.
    if (state.resolvedDataFolder.empty()) {
        state.resolvedDataFolder = Normalised(state.dataFolderOverride.empty() ? DefaultDataFolder() : state.dataFolderOverride);
    }
    if (!state.dataFolderReady) {
        // Set before the attempt, so a failure is neither retried nor logged on each call.
        state.dataFolderReady = true;
        try {
            // The player's saves are theirs alone: a new folder is made 0700.
            FileSystem::CreateDirectory(state.resolvedDataFolder);
        } catch (const std::exception& error) {
            // Reported once; every later write into the folder fails with its own error.
            Log::Warning("Could not create the data folder '" + state.resolvedDataFolder + "': " + error.what());
        }
    }
    return state.resolvedDataFolder;
}

// Dropping the cache and the flag makes the next persistentDataPath call resolve and create the
// folder afresh.
void Application::SetPersistentDataPath(const std::string& path) {
    auto& state = State();
    state.dataFolderOverride = path;
    state.resolvedDataFolder.clear();
    state.dataFolderReady = false;
}

// Nothing is cached or created here: without an override, the environment is read on each call.
std::string Application::dataPath() {
    const auto& state = State();
    if (!state.assetsOverride.empty()) {
        return state.assetsOverride;
    }
    auto fromEnvironment = Environment("VELMORINE_ASSETS_DIR");
    return Normalised(fromEnvironment.empty() ? std::string("assets") : fromEnvironment);
}

// An empty path must stay empty, since dataPath takes that as no override.
void Application::SetDataPath(const std::string& path) { State().assetsOverride = path.empty() ? path : Normalised(path); }

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

bool Application::isFocused() { return State().focused; }

bool Application::isPaused() { return State().paused; }

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// The reference is to the live string, so a later SetVersion changes what its holder sees.
const std::string& Application::version() { return State().version; }

void Application::SetVersion(const std::string& version) { State().version = version; }

void Application::NotifyFocusChanged(bool focused) {
    if (State().focused == focused) {
        return;
    }
    State().focused = focused;
    Raise("focus", focusChanged, focused);
}

void Application::NotifyPauseChanged(bool paused) {
    if (State().paused == paused) {
        return;
    }
    State().paused = paused;
    Raise("pause", pauseChanged, paused);
}

void Application::NotifyQuitting() {
    if (State().quittingRaised) {
        return;
    }
    // Set before raising, so a handler that calls NotifyQuitting again returns at once.
    State().quittingRaised = true;
    Raise("quitting", quitting);
    // Handlers may still store values while the run ends; they must reach the disk.
    Preferences::Save();
}

void Application::ResetState() {
    auto& state = State();
    state.quitRequested = false;
    // Lets a following run raise quitting again.
    state.quittingRaised = false;
    state.focused = true;
    state.paused = false;
    state.targetFrameRate = -1;
    state.version = "0.1.0";
    focusChanged.Clear();
    pauseChanged.Clear();
    quitting.Clear();
}

} // namespace Engine
