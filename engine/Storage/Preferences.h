#pragma once
// The player's small values: a typed key-value store kept in one file, preferences.json in the
// data folder (PreferencesFile.h has its form).
//
// - Each key holds one value of one type; setting another type replaces it. A read with
//   another type than the stored one gives the caller's default (GetFloat of an int key too).
// - The file is read on first use and written by Save (the application also saves when the
//   run ends). It keeps a backup, "preferences.json.back", like every saved record
//   (BackedUpFile.h): Save replaces the file atomically and then rotates the backup, so a crash
//   during a save leaves both whole.
// - A file that cannot be read or parsed loads its backup, with a warning (empty when the
//   backup is no good either), and is moved aside to "preferences.json.broken" (or
//   ".broken.1", ".broken.2", ... when that name is taken) so that nothing is destroyed.
// Safe to call from any thread; the game calls it from the main thread.
#include <cstdint>
#include <string>

namespace Engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    /// True when the key holds a value of any type.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Forgets every value and removes the file with its backup at once: nothing comes back on
    /// the next load (a file that can't be removed is a warning).
    static void DeleteAllSaved();

    /// Writes the store now if anything changed since the last save. False when writing failed:
    /// the failure is logged at error level and the changes are kept for the next Save.
    static bool Save();

    /// The file in use: the data folder's preferences.json unless a test chose another.
    static std::string FilePath();

    /// Forgets everything in memory, unsaved changes included, and uses `filePath` from now on
    /// (empty: the data folder's file again). The file is read on the next use.
    static void ResetForTests(const std::string& filePath);
};

} // namespace Engine
