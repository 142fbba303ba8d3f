#pragma once
// The one place where game state reaches the device: small values in preferences, lists and
// records in JSON files, every name carrying the save version.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Modules/Analytic/Data/AnalyticData.h"
#include "Modules/SaveLoad/Impl/UnlockedItem.h"

namespace Modules::SaveLoad {

class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;
    virtual void SaveApplicationLaunched() = 0;
    virtual bool LoadApplicationLaunched() = 0;
    virtual void SaveInt(const std::string& key, int value) = 0;
    /// Several ints in one write of the preferences: a crash keeps all of them or none.
    virtual void SaveInts(const std::vector<std::pair<std::string, int>>& values) = 0;
    virtual int LoadInt(const std::string& key, int defaultValue) = 0;
    virtual void SaveFloat(const std::string& key, float value) = 0;
    virtual float LoadFloat(const std::string& key, float defaultValue) = 0;
    virtual void SaveBool(const std::string& key, bool value) = 0;
    virtual bool LoadBool(const std::string& key) = 0;
    /// False when the file could not be written (logged); the caller keeps its data to retry.
    virtual bool SaveSingleProgressions(const std::vector<std::string>& progressionIds) = 0;
    virtual std::vector<std::string> LoadSavedSingleProgressions() = 0;
    /// A missing record writes nothing (and counts as done).
    virtual bool SaveAnalyticData(const std::shared_ptr<Analytic::Data::AnalyticData>& analyticData) = 0;
    /// The saved record, or a new one (launch number 0, first launch now). When the record is
    /// lost but other saved records exist, the game has run before: the new record then counts
    /// one launch, so that the start is not taken for a first launch.
    virtual std::shared_ptr<Analytic::Data::AnalyticData> LoadAnalyticData() = 0;
    virtual bool SaveUnlockedItemsData(const std::vector<std::shared_ptr<Impl::UnlockedItem>>* unlockedItems) = 0;
    virtual std::vector<std::shared_ptr<Impl::UnlockedItem>> LoadUnlockedItemsData() = 0;
    /// Removes every saved value and record with their backups: nothing is found afterwards.
    virtual void DeleteAllSaves() = 0;
};

/// What game services use; forwards every operation to the service.
class ISaveLoadFacade : public ISaveLoadService {};

} // namespace Modules::SaveLoad
