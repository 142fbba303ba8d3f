/*
 * Stores small values in preferences and larger records in JSON files, with keys and paths taken
 * from SaveLoadConstants. The setters that take a key write the value and then call
 * Preferences::Save themselves. A record load that yields nothing becomes an empty list or a fresh
 * record, and record saves return whether the write succeeded. LoadAnalyticData also looks for the
 * other records, to tell a new player from a lost launch record.
 */
#include "Modules/SaveLoad/Impl/SaveLoadService.h"

#include "Core/Services/SaveLoad/JsonService.h"
#include "Modules/SaveLoad/Impl/StringListData.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

namespace Modules::SaveLoad::Impl {

using Core::Services::SaveLoad::JsonService;
using Engine::Preferences;

void SaveLoadService::SaveApplicationLaunched() { Preferences::SetInt(SaveLoadConstants::ApplicationLaunchedPrefsKey(), 1); }

// A key that was never written reads as 0 and gives false.
bool SaveLoadService::LoadApplicationLaunched() { return Preferences::GetInt(SaveLoadConstants::ApplicationLaunchedPrefsKey(), 0) == 1; }

void SaveLoadService::SaveInt(const std::string& key, int value) {
    Preferences::SetInt(SaveLoadConstants::BuildPrefsKey(key), value);
    Preferences::Save();
}

void SaveLoadService::SaveInts(const std::vector<std::pair<std::string, int>>& values) {
    for (const auto& [key, value] : values) {
        Preferences::SetInt(SaveLoadConstants::BuildPrefsKey(key), value);
    }
    // Saving once after the loop is what keeps the group together; a Save inside it could leave
    // the first values stored without the rest.
    Preferences::Save();
}

int SaveLoadService::LoadInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(SaveLoadConstants::BuildPrefsKey(key), defaultValue);
}

void SaveLoadService::SaveFloat(const std::string& key, float value) {
    Preferences::SetFloat(SaveLoadConstants::BuildPrefsKey(key), value);
    Preferences::Save();
}

float SaveLoadService::LoadFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(SaveLoadConstants::BuildPrefsKey(key), defaultValue);
}

// Stored as an int, 1 or 0; LoadBool accepts exactly 1, so an absent key reads as false.
void SaveLoadService::SaveBool(const std::string& key, bool value) {
    Preferences::SetInt(SaveLoadConstants::BuildPrefsKey(key), value ? 1 : 0);
    Preferences::Save();
}

bool SaveLoadService::LoadBool(const std::string& key) { return Preferences::GetInt(SaveLoadConstants::BuildPrefsKey(key), 0) == 1; }

bool SaveLoadService::SaveSingleProgressions(const std::vector<std::string>& progressionIds) {
    return JsonService::Save(StringListData(progressionIds), SaveLoadConstants::SingleProgressionsFilePath());
}

std::vector<std::string> SaveLoadService::LoadSavedSingleProgressions() {
    const auto data = JsonService::Load<StringListData>(SaveLoadConstants::SingleProgressionsFilePath());
    // The caller cannot tell a load that yielded nothing from a saved empty list.
    return data ? data->Items() : std::vector<std::string>();
}

bool SaveLoadService::SaveAnalyticData(const std::shared_ptr<Analytic::Data::AnalyticData>& analyticData) {
    return !analyticData || JsonService::Save(*analyticData, SaveLoadConstants::AnalyticDataFilePath());
}

std::shared_ptr<Analytic::Data::AnalyticData> SaveLoadService::LoadAnalyticData() {
    if (auto data = JsonService::Load<Analytic::Data::AnalyticData>(SaveLoadConstants::AnalyticDataFilePath())) {
        return std::make_shared<Analytic::Data::AnalyticData>(*data);
    }
    // Starts at launch number 0 and is not written here; it reaches the disk when the caller saves
    // it.
    auto fresh = std::make_shared<Analytic::Data::AnalyticData>();
    // A first launch rewrites the unlocked items from the start lists: a lost launch record
    // beside the player's other records must not wipe them.
    if (OtherRecordsExist()) {
        Engine::Log::Warning("SaveLoadService: the launch record is lost but other saved records exist; counting one launch");
        // With 1 here the next finished launch stores 2, and the first launch date stays at the
        // moment this record was made.
        fresh->SetLaunchNumber(1);
    }
    return fresh;
}

// A null list writes nothing and returns true, whereas an empty list is saved like any other.
bool SaveLoadService::SaveUnlockedItemsData(const std::vector<std::shared_ptr<UnlockedItem>>* unlockedItems) {
    return !unlockedItems || JsonService::Save(UnlockedItemsData(*unlockedItems), SaveLoadConstants::UnlockedItemsFilePath());
}

std::vector<std::shared_ptr<UnlockedItem>> SaveLoadService::LoadUnlockedItemsData() {
    const auto data = JsonService::Load<UnlockedItemsData>(SaveLoadConstants::UnlockedItemsFilePath());
    std::vector<std::shared_ptr<UnlockedItem>> items;
    if (data) {
        for (const auto& item : data->Items()) {
            if (item) {
                items.push_back(item); // a null entry in the file is skipped, never handed out
            }
        }
    }
    return items;
}

// Preferences and files are cleared separately. The files come from AllFilePaths, so the path of a
// new kind of record must be listed there to be deleted too.
void SaveLoadService::DeleteAllSaves() {
    Preferences::DeleteAllSaved();
    for (const auto& path : SaveLoadConstants::AllFilePaths()) {
        JsonService::Delete(path);
    }
}

// Asks whether anything is at each path or its backup without parsing it, so a damaged file still
// counts as a sign of earlier play. The launch record's own path is left out, because its loss is
// what the caller is dealing with.
bool SaveLoadService::OtherRecordsExist() {
    for (const std::string& path : {SaveLoadConstants::SingleProgressionsFilePath(), SaveLoadConstants::UnlockedItemsFilePath()}) {
        if (Engine::FileSystem::AnythingAt(path) || Engine::FileSystem::AnythingAt(JsonService::BackupPath(path))) {
            return true;
        }
    }
    return false;
}

// Refuses a null service at construction, before any call can be forwarded to it.
SaveLoadFacade::SaveLoadFacade(std::shared_ptr<ISaveLoadService> saveLoadService) : _saveLoadService(std::move(saveLoadService)) {
    if (!_saveLoadService) {
        throw Engine::ArgumentNullError("saveLoadService");
    }
}

} // namespace Modules::SaveLoad::Impl
