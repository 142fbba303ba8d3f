#include "RunSetup.h"

#include "engine/Platform/Application.h"
#include "engine/Storage/FileSystem.h"

namespace App {

RunSetup::RunSetup(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    if (!options.assetsDir.empty()) {
        Engine::Application::SetDataPath(options.assetsDir);
    }
    _logFile = std::make_shared<Engine::FileLogSink>(Engine::FileSystem::Join(Engine::Application::persistentDataPath(), "velmorine.log"));
    Engine::Log::AddSink(_logFile);
}

RunSetup::~RunSetup() {
    Engine::Application::NotifyQuitting();
    Engine::Log::RemoveSink(_logFile);
}

} // namespace App
