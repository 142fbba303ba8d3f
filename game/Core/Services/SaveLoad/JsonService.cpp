/*
 * Handles the files around a save: naming and writing its backup copy, and deleting a file without
 * letting a failure reach the caller.
 */
#include "Core/Services/SaveLoad/JsonService.h"

namespace Core::Services::SaveLoad {

std::string JsonService::BackupPath(const std::string& path) {
    const std::string folder = Engine::FileSystem::DirectoryName(path);
    // The suffix follows the full file name, so data.json becomes data.json.back in the same
    // folder.
    const std::string name = Engine::FileSystem::FileName(path) + ".back";
    return folder.empty() ? name : Engine::FileSystem::Join(folder, name);
}

void JsonService::KeepBackup(const std::string& path) {
    // Without a current file, an earlier backup stays untouched.
    if (Engine::FileSystem::Exists(path)) {
        Engine::FileSystem::Copy(path, BackupPath(path), true);
    }
}

void JsonService::Delete(const std::string& path) {
    try {
        Engine::FileSystem::Delete(path);
    } catch (const std::exception& error) {
        Engine::Log::Warning("JsonService: could not delete " + path + ": " + Engine::DescribeException(error));
    }
}

} // namespace Core::Services::SaveLoad
