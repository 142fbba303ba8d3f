#pragma once
// One saved record per JSON file, with one backup generation beside it (the file's name
// followed by ".back"); the file mechanics are Engine::BackedUpFile's.
//
// A record is good only when its text has the shape its type declares (JsonUtility: a value of
// another kind than its field's is damage). Saving replaces the file atomically, then rotates
// the backup, which only ever takes a good record. Loading falls back to the backup, with a
// warning, when the file is missing or damaged, and to "no record" only when neither can be
// read. A failed save is logged and reported to the caller, who keeps its data dirty and tries
// again later.
#include <optional>
#include <string>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/BackedUpFile.h"
#include "engine/Storage/JsonUtility.h"

namespace Core::Services::SaveLoad {

class JsonService {
public:
    /// The backup's path: the same folder, the file's whole name followed by ".back".
    static std::string BackupPath(const std::string& path) { return Engine::BackedUpFile::BackupPath(path); }

    /// Writes the record; false (with an error line) when it could not be written.
    template <Engine::JsonRecord T>
    [[nodiscard]] static bool Save(const T& data, const std::string& path) {
        try {
            Engine::BackedUpFile::Save(path, Engine::JsonUtility::ToJson(data), [](const std::string& text) {
                static_cast<void>(Engine::JsonUtility::FromJson<T>(text));
            });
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
        static_cast<void>(Engine::BackedUpFile::Load(
            path, [&record](const std::string& text) { record = Engine::JsonUtility::FromJson<T>(text); }));
        return record;
    }

    /// As Load, with a success flag; `result` is empty on failure.
    template <Engine::JsonRecord T>
    static bool TryLoad(const std::string& path, std::optional<T>& result) {
        result = Load<T>(path);
        return result.has_value();
    }

    /// Removes the file and its backup; never fails towards the caller. The backup goes too:
    /// loading falls back to it, so a delete that left it would delete nothing.
    static void Delete(const std::string& path) { Engine::BackedUpFile::Delete(path); }
};

} // namespace Core::Services::SaveLoad
