#include "RunSetup.h"

#include <csignal>
#include <memory>

#include "BuildInfo.h"
#include "Core/Data/Constants.h"
#include "CampaignStart.h"
#include "DrawingTestScene.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Platform/Application.h"
#include "engine/Scenes/SceneAsset.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Time/Time.h"

namespace App {

namespace {
// Without an explicit limit a headless run plays ten minutes of game time at most.
constexpr std::int64_t kDefaultHeadlessFrameLimit = 60 * 60 * 10;

// The game's settings, as the shipped scenes name them.
constexpr const char* kGameSettingsPath = "Settings/GameSettings.json";

/// Reads the game's scenes and, through their references, every settings object and template
/// the game will use, then asks the game settings whether they make a game, so that broken
/// content stops the start instead of a game half begun.
std::optional<std::string> FirstContentError() {
    try {
        for (const std::string_view scene : {Core::Data::Constants::Scenes::Bootstrap, Core::Data::Constants::Scenes::GameScene}) {
            static_cast<void>(Engine::AssetDatabase::Load<Engine::SceneAsset>(Engine::SceneLoader::FindSceneFile(std::string(scene))));
        }
        if (Engine::AssetDatabase::Exists(kGameSettingsPath)) {
            Engine::AssetDatabase::Load<Features::GameLevel::Data::GameSettings>(kGameSettingsPath)->CheckPlayable();
        }
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

/// Kills the process just before its n-th atomic file replace: the temporary file is complete,
/// the old file untouched, as a crash or power cut at that moment would leave them.
void CrashAtWrite(int n) {
    auto count = std::make_shared<int>(0);
    Engine::FileSystem::SetBeforeReplaceHook([n, count](const std::string&) {
        if (++*count == n) {
            ::raise(SIGKILL);
        }
    });
}

} // namespace

RunSetup::RunSetup(const AppOptions& options) : _options(options) {
    Engine::Application::SetVersion(Version());
    if (options.crashAtWrite > 0) {
        CrashAtWrite(options.crashAtWrite);
    }
    if (!options.dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    if (!options.assetsDir.empty()) {
        Engine::Application::SetDataPath(options.assetsDir);
        Engine::AssetDatabase::SetRoot(options.assetsDir);
    }
    _logFile = std::make_shared<Engine::FileLogSink>(Engine::FileSystem::Join(Engine::Application::persistentDataPath(), "velmorine.log"));
    Engine::Log::AddSink(_logFile);
    if (!options.testScene.empty()) {
        BuildDrawingTestScene(); // stands alone: the game's scenes would load over it
        return;
    }
    Features::RegisterGameClasses();
    _contentError = FirstContentError();
    if (_contentError) {
        Engine::Log::Error("The game's content is broken: " + *_contentError);
        return;
    }
    if (options.startLevel && !SaveProgressBeforeLevel(*options.startLevel, _startError)) {
        Engine::Log::Error("--start-level: " + _startError);
        return;
    }
    Engine::SceneManager::sceneLoaded() += Engine::Delegate<Engine::Scene, Engine::LoadSceneMode>(
        [scenes = _scenesLoaded](Engine::Scene scene, Engine::LoadSceneMode) {
            Engine::Log::Info("Scene loaded: " + scene.name());
            scenes->push_back(scene.name());
        });
    Engine::SceneManager::LoadScene(std::string(Core::Data::Constants::Scenes::Bootstrap));
    if (options.autoplay) {
        _autoplayer = std::make_unique<Autoplayer>(options.levels, options.seed, options.policy);
    }
}

void RunSetup::AfterFrame() {
    if (_autoplayer) {
        _autoplayer->AfterFrame();
    }
}

RunSetup::~RunSetup() {
    Engine::Application::NotifyQuitting();
    Engine::Log::RemoveSink(_logFile);
}

bool RunSetup::LimitReached(std::int64_t frames) const {
    if (Engine::Application::IsQuitRequested() || !_startError.empty() || (_contentError && _options.headless)) {
        return true;
    }
    if (_options.frames) {
        return frames >= *_options.frames;
    }
    if (_options.seconds) {
        // The game's clock with its pauses: a popup that holds game time still ends the run too.
        return Engine::Time::unscaledTimeAsDouble() >= *_options.seconds - Engine::kElapsedTolerance;
    }
    if (!_options.headless || _options.untilQuit) {
        return false;
    }
    return (_autoplayer && _autoplayer->Finished()) || frames >= kDefaultHeadlessFrameLimit;
}

RunSummary RunSetup::Summarize(std::int64_t frames, double wallSeconds) const {
    RunSummary summary;
    summary.seed = _options.seed;
    summary.frames = frames;
    summary.gameSeconds = Engine::Time::timeAsDouble();
    summary.wallSeconds = wallSeconds;
    summary.scenesLoaded = *_scenesLoaded;
    summary.infoLines = Engine::Log::Count(Engine::LogLevel::Info);
    summary.warningLines = Engine::Log::Count(Engine::LogLevel::Warning);
    summary.errorLines = Engine::Log::Count(Engine::LogLevel::Error);
    if (_autoplayer) {
        summary.battles = _autoplayer->Battles();
    }
    return summary;
}

} // namespace App
