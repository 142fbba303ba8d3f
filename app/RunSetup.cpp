#include "RunSetup.h"

#include "Core/Data/Constants.h"
#include "Features/GameClasses.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Platform/Application.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/FileSystem.h"

namespace App {

RunSetup::RunSetup(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    if (!options.assetsDir.empty()) {
        Engine::Application::SetDataPath(options.assetsDir);
        Engine::AssetDatabase::SetRoot(options.assetsDir);
    }
    _logFile = std::make_shared<Engine::FileLogSink>(Engine::FileSystem::Join(Engine::Application::persistentDataPath(), "velmorine.log"));
    Engine::Log::AddSink(_logFile);
    Features::RegisterGameClasses();
    Engine::SceneManager::sceneLoaded() += Engine::Delegate<Engine::Scene, Engine::LoadSceneMode>(
        [scenes = _scenesLoaded](Engine::Scene scene, Engine::LoadSceneMode) {
            Engine::Log::Info("Scene loaded: " + scene.name());
            scenes->push_back(scene.name());
        });
    Engine::SceneManager::LoadScene(std::string(Core::Data::Constants::Scenes::Bootstrap));
}

RunSetup::~RunSetup() {
    Engine::Application::NotifyQuitting();
    Engine::Log::RemoveSink(_logFile);
}

} // namespace App
