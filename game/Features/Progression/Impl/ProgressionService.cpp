/*
 * Tracks executed steps in a list, loaded and saved as a whole through the save service. Reporting
 * a step changes only memory and marks the list dirty; it reaches storage when SaveProgressions is
 * called.
 */
#include "Features/Progression/Impl/ProgressionService.h"

#include <algorithm>

#include "Features/Events/GlobalEvents.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Progression::Impl {

ProgressionService::ProgressionService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                                       std::shared_ptr<Modules::SaveLoad::ISaveLoadService> saveLoadService)
    : _eventBus(Engine::ThrowIfNull(std::move(eventBus), "eventBus")),
      _saveLoadService(Engine::ThrowIfNull(std::move(saveLoadService), "saveLoadService")) {}

void ProgressionService::LoadProgressionEvents() {
    // Replaces the list instead of merging, so steps reported since the last save are dropped; the
    // list then equals what was loaded, hence the cleared flag.
    _singleProgressionEventsExecuted = _saveLoadService->LoadSavedSingleProgressions();
    _isProgressionListDirty = false;
}

void ProgressionService::SaveProgressions() {
    if (!_isProgressionListDirty) {
        return;
    }
    if (_saveLoadService->SaveSingleProgressions(_singleProgressionEventsExecuted)) {
        _isProgressionListDirty = false;
    }
}

bool ProgressionService::IsSingleProgressionIdExecuted(const std::string& progressionId) const {
    return std::find(_singleProgressionEventsExecuted.begin(), _singleProgressionEventsExecuted.end(), progressionId) !=
           _singleProgressionEventsExecuted.end();
}

void ProgressionService::ReportSingleProgressionEventExecuted(const std::string& progressionId) {
    if (progressionId.empty() || IsSingleProgressionIdExecuted(progressionId)) {
        return;
    }
    // Recorded before publishing, so a handler that asks about this step gets true, and one that
    // reports it again is stopped by the check above instead of recursing.
    _singleProgressionEventsExecuted.push_back(progressionId);
    _isProgressionListDirty = true;
    _eventBus->Publish(Events::GlobalEvents::ProgressionEventExecutedEvent(progressionId));
}

} // namespace Features::Progression::Impl
