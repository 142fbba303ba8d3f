/*
 * Keeps the launch record in memory between the save service and its users. Reads and writes go
 * through Record(), which loads on first use; the setters mark the record dirty, and SaveIfDirty
 * is the step that writes it out. A change therefore stays in memory until SaveIfDirty is called.
 */
#include "Modules/Analytic/Impl/AnalyticModel.h"

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Modules::Analytic::Impl {

AnalyticModel::AnalyticModel(std::shared_ptr<SaveLoad::ISaveLoadService> saveLoadService,
                             std::shared_ptr<Core::Services::Events::IEventBus> eventBus)
    : _saveLoadService(std::move(saveLoadService)), _eventBus(std::move(eventBus)) {
    if (!_saveLoadService) {
        throw Engine::ArgumentNullError("saveLoadService");
    }
    if (!_eventBus) {
        throw Engine::ArgumentNullError("eventBus");
    }
}

// Replaces the record in memory, so changes not yet saved are dropped together with their dirty
// flag.
void AnalyticModel::Load() {
    _analyticData = _saveLoadService->LoadAnalyticData();
    _isDataDirty = false;
    Engine::Log::Info("Analytics data loaded: launch number " + std::to_string(_analyticData->LaunchNumber()));
}

// The reference is to the current record; do not hold it across a Load, which puts another record
// in its place.
Data::AnalyticData& AnalyticModel::Record() {
    if (!_analyticData) {
        Load();
    }
    return *_analyticData;
}

int AnalyticModel::LaunchNumber() { return Record().LaunchNumber(); }

void AnalyticModel::SetLaunchNumber(int launchNumber) {
    Record().SetLaunchNumber(launchNumber);
    // Raised after Record(), since a load on first use clears the flag.
    _isDataDirty = true;
}

void AnalyticModel::SetFirstLaunchDateTime(std::int64_t localTicks) {
    Record().SetFirstLaunchDate(localTicks);
    _isDataDirty = true;
}

void AnalyticModel::SaveIfDirty() {
    if (_isDataDirty && _analyticData && _saveLoadService->SaveAnalyticData(_analyticData)) {
        _isDataDirty = false;
    }
}

} // namespace Modules::Analytic::Impl
