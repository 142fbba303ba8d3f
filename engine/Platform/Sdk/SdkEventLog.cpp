/*
 * Logs each SDK event line and then appends it to a file in the persistent data folder, so the
 * line reaches the log even when the append fails.
 */
#include "engine/Platform/Sdk/SdkEventLog.h"

#include <exception>
#include <string>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"

namespace Engine {

void SdkEventLog::Write(const std::string& line) {
    Log::Info("SDK event: " + line);
    const std::string path = FilePath();
    try {
        // A new AppendOnlyFile is made for each event and destroyed at the end of this statement.
        AppendOnlyFile(path).Append(line + '\n');
    } catch (const std::exception& error) {
        Log::Warning(std::string("Could not append an SDK event: ") + error.what());
    }
}

std::string SdkEventLog::FilePath() { return FileSystem::Join(Application::persistentDataPath(), FileName); }

} // namespace Engine
