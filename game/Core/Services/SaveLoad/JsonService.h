#pragma once
// One saved record per JSON file, with one backup generation beside it (the file's name
// followed by ".back").
//
// Saving never loses the previous good data: the current file, when it reads as a record, is
// first copied to the backup, then the new text replaces the file atomically (a crash mid-write leaves the old file).
// Loading falls back to the backup, with a warning, when the file is missing or damaged, and
// to "no record" only when neither can be read. A failed save is logged and reported to the
// caller, who keeps its data dirty and tries again later.
#include <optional>
#include <string>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/JsonUtility.h"

namespace Core::Services::SaveLoad {

class JsonService {
public:
    /// The backup's path: the same folder, the file's whole name followed by ".back".
    static std::string BackupPath(const std::string& path);

    /// Writes the record; false (with an error line) when it could not be written.
    template <Engine::JsonRecord T>
    static bool Save(const T& data, const std::string& path) {
        try {
            const std::string text = Engine::JsonUtility::ToJson(data);
            // A damaged current file never replaces a good backup.
            std::optional<T> current;
            std::string ignored;
            if (TryRead(path, current, ignored)) {
                KeepBackup(path);
            }
            Engine::FileSystem::WriteAllTextAtomic(path, text);
            return true;
        } catch (const std::exception& error) {
            Engine::Log::Error("JsonService: could not save " + path + ": " + Engine::DescribeException(error));
            return false;
        }
    }

    /// The record from the file, else from its backup (with a warning), else nothing.
    template <Engine::JsonRecord T>
    static std::optional<T> Load(const std::string& path) {
        std::optional<T> record;
        std::string failure;
        if (TryRead(path, record, failure)) {
            return record;
        }
        const std::string backup = BackupPath(path);
        if (TryRead(backup, record, failure)) {
            Engine::Log::Warning("JsonService: " + path + " " + (Engine::FileSystem::Exists(path) ? "is damaged" : "is missing") +
                                 "; loaded its backup " + backup);
            return record;
        }
        if (Engine::FileSystem::Exists(path) || Engine::FileSystem::Exists(backup)) {
            Engine::Log::Warning("JsonService: neither " + path + " nor its backup could be read (" + failure +
                                 "); starting from defaults");
        }
        return std::nullopt;
    }

    /// As Load, with a success flag; `result` is empty on failure.
    template <Engine::JsonRecord T>
    static bool TryLoad(const std::string& path, std::optional<T>& result) {
        result = Load<T>(path);
        return result.has_value();
    }

    /// Removes the file when it exists; never fails towards the caller. The backup stays.
    static void Delete(const std::string& path);

private:
    static void KeepBackup(const std::string& path);

    template <Engine::JsonRecord T>
    static bool TryRead(const std::string& path, std::optional<T>& record, std::string& failure) {
        try {
            if (!Engine::FileSystem::Exists(path)) {
                return false;
            }
            record = Engine::JsonUtility::FromJson<T>(Engine::FileSystem::ReadAllText(path));
            return true;
        } catch (const std::exception& error) {
            failure = Engine::DescribeException(error);
            record.reset();
            return false;
        }
    }
};

} // namespace Core::Services::SaveLoad
