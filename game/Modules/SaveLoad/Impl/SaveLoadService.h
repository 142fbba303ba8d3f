/*
 * Offers saving and loading behind two classes with the same set of calls. One declares the work
 * itself, and the other keeps a shared pointer to the service interface and passes each call on
 * with its arguments and result unchanged. A caller that holds the facade therefore depends on
 * interfaces alone, and whichever service was handed in decides what is stored and what a load
 * returns.
 */
#pragma once
#include "Modules/SaveLoad/ISaveLoadService.h"

namespace Modules::SaveLoad::Impl {

class SaveLoadService final : public ISaveLoadService {
public:
    void SaveApplicationLaunched() override;
    bool LoadApplicationLaunched() override;
    void SaveInt(const std::string& key, int value) override;
    // Takes several keys in one call, so that values that belong together, such as a world and a
    // level index, need not be split over separate SaveInt calls.
    void SaveInts(const std::vector<std::pair<std::string, int>>& values) override;
    int LoadInt(const std::string& key, int defaultValue) override;
    void SaveFloat(const std::string& key, float value) override;
    float LoadFloat(const std::string& key, float defaultValue) override;
    void SaveBool(const std::string& key, bool value) override;
    // Unlike LoadInt and LoadFloat it takes no default, so a caller cannot choose the answer for a
    // key that was never saved.
    bool LoadBool(const std::string& key) override;
    bool SaveSingleProgressions(const std::vector<std::string>& progressionIds) override;
    std::vector<std::string> LoadSavedSingleProgressions() override;
    bool SaveAnalyticData(const std::shared_ptr<Analytic::Data::AnalyticData>& analyticData) override;
    std::shared_ptr<Analytic::Data::AnalyticData> LoadAnalyticData() override;
    // The list comes by raw pointer and stays the caller's; the facade hands that pointer on as it
    // is, null included.
    bool SaveUnlockedItemsData(const std::vector<std::shared_ptr<UnlockedItem>>* unlockedItems) override;
    std::vector<std::shared_ptr<UnlockedItem>> LoadUnlockedItemsData() override;
    void DeleteAllSaves() override;

private:
    /// True when the progression or unlocked-items record (or a backup of one) is on disk.
    static bool OtherRecordsExist();
};

class SaveLoadFacade final : public ISaveLoadFacade {
public:
    explicit SaveLoadFacade(std::shared_ptr<ISaveLoadService> saveLoadService);
    void SaveApplicationLaunched() override { _saveLoadService->SaveApplicationLaunched(); }
    bool LoadApplicationLaunched() override { return _saveLoadService->LoadApplicationLaunched(); }
    void SaveInt(const std::string& key, int value) override { _saveLoadService->SaveInt(key, value); }
    void SaveInts(const std::vector<std::pair<std::string, int>>& values) override { _saveLoadService->SaveInts(values); }
    int LoadInt(const std::string& key, int defaultValue) override { return _saveLoadService->LoadInt(key, defaultValue); }
    void SaveFloat(const std::string& key, float value) override { _saveLoadService->SaveFloat(key, value); }
    float LoadFloat(const std::string& key, float defaultValue) override { return _saveLoadService->LoadFloat(key, defaultValue); }
    void SaveBool(const std::string& key, bool value) override { _saveLoadService->SaveBool(key, value); }
    bool LoadBool(const std::string& key) override { return _saveLoadService->LoadBool(key); }
    bool SaveSingleProgressions(const std::vector<std::string>& ids) override { return _saveLoadService->SaveSingleProgressions(ids); }
    std::vector<std::string> LoadSavedSingleProgressions() override { return _saveLoadService->LoadSavedSingleProgressions(); }
    bool SaveAnalyticData(const std::shared_ptr<Analytic::Data::AnalyticData>& data) override {
        return _saveLoadService->SaveAnalyticData(data);
    }
    std::shared_ptr<Analytic::Data::AnalyticData> LoadAnalyticData() override { return _saveLoadService->LoadAnalyticData(); }
    bool SaveUnlockedItemsData(const std::vector<std::shared_ptr<UnlockedItem>>* items) override {
        return _saveLoadService->SaveUnlockedItemsData(items);
    }
    std::vector<std::shared_ptr<UnlockedItem>> LoadUnlockedItemsData() override { return _saveLoadService->LoadUnlockedItemsData(); }
    void DeleteAllSaves() override { _saveLoadService->DeleteAllSaves(); }

private:
    // Each forwarding method dereferences this without a check, so it must hold a service before
    // the first call. The shared ownership keeps that service alive for as long as the facade
    // lives.
    std::shared_ptr<ISaveLoadService> _saveLoadService;
};

} // namespace Modules::SaveLoad::Impl
