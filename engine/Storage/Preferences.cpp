/*
 * Keeps typed settings in one in-memory store shared by the whole process and moves them to and
 * from a file. The first read or change loads the file under the store's mutex; later ones work on
 * the entries in memory and mark changes as dirty. Changes reach the disk only through Save, apart
 * from DeleteAllSaved, which deletes the stored file at once.
 */
#include "engine/Storage/Preferences.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/BackedUpFile.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/PreferencesFile.h"

namespace Engine {

namespace {

struct Store {
    std::mutex mutex;
    std::string pathOverride;
    std::string path; ///< resolved when loaded, so that saves go where the values came from
    bool loaded = false;
    bool dirty = false;
    PreferencesFile::Entries entries;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string PathOf(const Store& store) {
    return store.pathOverride.empty() ? FileSystem::Join(Application::persistentDataPath(), Preferences::FileName)
                                      : store.pathOverride;
}

// Tries ".broken", then ".broken.1" and upwards; the bound ends the search at ".broken.999".
std::string FreeBrokenName(const std::string& path) {
    std::string candidate = path + ".broken";
    for (int i = 1; FileSystem::AnythingAt(candidate) && i < 1000; ++i) {
        candidate = path + ".broken." + std::to_string(i);
    }
    return candidate;
}

/// Moves a damaged file out of the way, so that nothing the player had is destroyed by the
/// next save (the values themselves came from the backup, when it was good).
void KeepAside(const std::string& path, const std::string& reason) {
    const std::string aside = FreeBrokenName(path);
    // A failed move is only logged, so that loading can go on with the values already read.
    try {
        FileSystem::Move(path, aside);
        Log::Warning("Preferences file '" + path + "' " + reason + "; it is kept as '" + aside + "'.");
    } catch (const std::exception& error) {
        Log::Warning("Preferences file '" + path + "' " + reason + "; it could not be kept aside: " + error.what() + ".");
    }
}

/// Parses a preferences text; throws on damage so that BackedUpFile tells good from damaged.
PreferencesFile::Entries ParseOrThrow(const std::string& text, std::vector<std::string>* skipped) {
    auto entries = PreferencesFile::Parse(text, skipped);
    if (!entries) {
        throw std::runtime_error("not a preferences file of this version");
    }
    return std::move(*entries);
}

void Load(Store& store) {
    store.loaded = true;
    store.dirty = false;
    store.entries.clear();
    store.path = PathOf(store);
    const std::string& path = store.path;
    std::vector<std::string> skipped;
    const auto loaded = BackedUpFile::Load(path, [&](const std::string& text) {
        // Keeps names from an earlier text out of the warnings should the callback run again for
        // the backup. ParseOrThrow throws before the assignment, so a damaged text leaves entries
        // untouched.
        skipped.clear();
        store.entries = ParseOrThrow(text, &skipped);
    });
    if (loaded.fileDamaged) {
        KeepAside(path, "is damaged");
    }
    for (const auto& key : skipped) {
        Log::Warning("Preferences file '" + path + "': the entry '" + key + "' is not a typed value and was left out.");
    }
}

/// Locks the store and loads it on first use.
class LoadedStore {
public:
    // The lock is taken before loaded is examined, so two threads cannot both load. It is held for
    // the object's lifetime, and std::mutex is not recursive: code holding a LoadedStore must not
    // call back into Preferences.
    LoadedStore() : _lock(TheStore().mutex) {
        if (!TheStore().loaded) {
            Load(TheStore());
        }
    }
    Store* operator->() { return &TheStore(); }

private:
    std::lock_guard<std::mutex> _lock;
};

// The stored type must match T exactly: an int under the key makes GetFloat return the default,
// without conversion. The result is copied out while the lock is still held.
template <typename T>
T Get(const std::string& key, T defaultValue) {
    LoadedStore store;
    const auto found = store->entries.find(key);
    if (found == store->entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PreferenceValue value) {
    LoadedStore store;
    // Replaces the old value along with its type, so after SetInt on a string's key GetString
    // returns its default.
    store->entries.insert_or_assign(key, std::move(value));
    store->dirty = true;
}

} // namespace

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t defaultValue) { return Get(key, defaultValue); }

void Preferences::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::HasKey(const std::string& key) {
    LoadedStore store;
    return store->entries.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    LoadedStore store;
    // Deleting an absent key leaves dirty as it was, so it causes no write.
    if (store->entries.erase(key) > 0) {
        store->dirty = true;
    }
}

// Clears memory only; the file keeps its values until Save writes the empty set.
void Preferences::DeleteAll() {
    LoadedStore store;
    store->entries.clear();
    store->dirty = true;
}

void Preferences::DeleteAllSaved() {
    // Loading first resolves path, which the deletion needs. Clearing dirty keeps a following Save
    // from bringing the file back.
    LoadedStore store;
    store->entries.clear();
    store->dirty = false;
    BackedUpFile::Delete(store->path);
}

bool Preferences::Save() {
    // Takes the mutex directly instead of a LoadedStore, so saving does not trigger a load:
    // without one there is nothing to write, which counts as success.
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.loaded || !store.dirty) {
        return true;
    }
    const std::string& path = store.path;
    try {
        const std::string folder = FileSystem::DirectoryName(path);
        if (!folder.empty()) {
            FileSystem::CreateDirectory(folder);
        }
        BackedUpFile::Save(path, PreferencesFile::Format(store.entries),
                           [](const std::string& text) { static_cast<void>(ParseOrThrow(text, nullptr)); });
    } catch (const std::exception& error) {
        // dirty stays set on this path, so a later Save tries again.
        Log::Error("Could not save the preferences to '" + path + "': " + error.what());
        return false;
    }
    store.dirty = false;
    return true;
}

std::string Preferences::FilePath() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.loaded ? store.path : PathOf(store);
}

// Drops unsaved changes. With loaded cleared, the next access resolves the path again and reads
// from there; an empty filePath restores the default location.
void Preferences::ResetForTests(const std::string& filePath) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.pathOverride = filePath;
    store.loaded = false;
    store.dirty = false;
    store.entries.clear();
}

} // namespace Engine
