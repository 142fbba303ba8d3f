#pragma once
// The running application: where its data lives, whether it should quit, and the focus, pause
// and quitting notifications that the front end raises.
//
// The data folder is, in order of precedence: the path set with SetPersistentDataPath (the
// app's --data-dir), the environment variable VELMORINE_DATA_DIR, $XDG_DATA_HOME/velmorine
// when XDG_DATA_HOME is an absolute path, ~/.local/share/velmorine, and ./velmorine-data when
// no home folder is known. It is made absolute and created on first use.
//
// The assets folder (dataPath, streamingAssetsPath) is the path set with SetDataPath (the app's
// --assets), else VELMORINE_ASSETS_DIR, else "assets" under the working folder.
//
// Main thread only.
#include <string>

#include "engine/Objects/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer };

class Application {
public:
    /// The folder for saved data, created on first use; no trailing separator.
    static std::string persistentDataPath();
    /// Points saved data elsewhere (set it before anything is loaded); empty returns to the default.
    static void SetPersistentDataPath(const std::string& path);

    /// The content folder.
    static std::string dataPath();
    static std::string streamingAssetsPath() { return dataPath(); }
    /// Empty returns to the default.
    static void SetDataPath(const std::string& path);

    /// Asks the front end to end the run after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    static bool isFocused();
    static bool isPaused();
    /// Frames per second the front end aims at; -1 (the default) lets it choose.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static const std::string& version();
    static void SetVersion(const std::string& version);

    /// Raised with the new focus state when the window gains (true) or loses (false) focus.
    static inline Event<bool> focusChanged;
    /// Raised with true when the application is suspended, false when it resumes.
    static inline Event<bool> pauseChanged;
    /// Raised once, when the run is about to end.
    static inline Event<> quitting;

    // The front end reports what the window system tells it. A handler that throws is logged
    // at error level; the remaining handlers of that notification are then skipped, as with
    // any component event.
    /// Raises focusChanged when the state changes.
    static void NotifyFocusChanged(bool focused);
    /// Raises pauseChanged when the state changes.
    static void NotifyPauseChanged(bool paused);
    /// Raises quitting (only the first time), then saves the preferences.
    static void NotifyQuitting();

    /// Forgets the quit request, focus, pause, frame rate, version and every handler (paths stay).
    static void ResetState();
};

} // namespace Engine
