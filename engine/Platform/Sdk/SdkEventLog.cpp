#include "engine/Platform/Sdk/SdkEventLog.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"

namespace Engine {

void SdkEventLog::Write(const std::string& line) {
    Log::Info("SDK event: " + line);
    const std::string path = FilePath();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    if (!file) {
        Log::Warning("Could not append to '" + path + "': " + std::strerror(errno));
    }
}

std::string SdkEventLog::FilePath() { return FileSystem::Join(Application::persistentDataPath(), FileName); }

} // namespace Engine
