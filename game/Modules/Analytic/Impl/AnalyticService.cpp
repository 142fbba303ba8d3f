/*
 * Turns level results and finished launches into SDK calls and a saved launch count. Each level
 * method sends its numbers as strings through LogEvent to the analytics SDK, then notifies the
 * publishing SDK separately, so either SDK can be unready without silencing the other. Launch
 * counting goes through the model, which holds the record: Initialize loads it, and
 * ReportApplicationLaunchFinished advances and saves it.
 */
#include "Modules/Analytic/Impl/AnalyticService.h"

#include <limits>

#include "Modules/Analytic/Data/AnalyticEvents.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Clock.h"

namespace Modules::Analytic::Impl {

using Data::AnalyticEvent;

AnalyticService::AnalyticService(std::shared_ptr<IAnalyticModel> analyticModel,
                                 std::shared_ptr<IAnalyticsSdkService> analyticsSdkService,
                                 std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                                 std::shared_ptr<IOrreryService> orreryService)
    : _analyticModel(std::move(analyticModel)), _eventBus(std::move(eventBus)),
      _analyticsSdkService(std::move(analyticsSdkService)), _orreryService(std::move(orreryService)) {
    if (!_analyticModel) {
        throw Engine::ArgumentNullError("analyticModel");
    }
    if (!_analyticsSdkService) {
        throw Engine::ArgumentNullError("analyticsSdkService");
    }
    if (!_eventBus) {
        throw Engine::ArgumentNullError("eventBus");
    }
    if (!_orreryService) {
        throw Engine::ArgumentNullError("orreryService");
    }
}

void AnalyticService::Initialize() {
    try {
        _analyticsSdkService->Initialize();
    } catch (...) {
        // The game goes on without the analytics SDK; it then reports not ready.
    }
    // Reached even when the analytics SDK threw, so the launch count is read either way. The load
    // comes before the publishing SDK starts, because that SDK's ready report may arrive during
    // the call.
    _analyticModel->Load();
    _orreryService->Initialize();
}

// Meant to run once per launch, as each call adds one. A saved count of 0 stamps the first launch
// date and becomes 1; a count of 4 keeps the date and becomes 5.
void AnalyticService::ReportApplicationLaunchFinished() {
    if (_analyticModel->LaunchNumber() == 0) {
        _analyticModel->SetFirstLaunchDateTime(Engine::Clock::NowTicks());
    }
    // The count stops at the largest int: one more would overflow into a first launch.
    const int launchNumber = _analyticModel->LaunchNumber();
    _analyticModel->SetLaunchNumber(launchNumber < std::numeric_limits<int>::max() ? launchNumber + 1 : launchNumber);
    _analyticModel->SaveIfDirty();
}

void AnalyticService::LogLevelStart(int levelId, int locationId) {
    LogEvent(AnalyticEvent::LevelStart, {std::to_string(levelId), std::to_string(locationId)});
    if (_orreryService->IsReady()) {
        // The location goes to the analytics SDK alone; the publishing SDK gets the level number
        // and a fixed level type.
        _orreryService->NotifyLevelStarted(IOrreryService::LevelType::Regular, levelId);
    }
}

void AnalyticService::LogLevelComplete(int levelId, int locationId) {
    LogEvent(AnalyticEvent::LevelComplete, {std::to_string(levelId), std::to_string(locationId)});
    if (_orreryService->IsReady()) {
        _orreryService->NotifyLevelCompleted(IOrreryService::LevelType::Regular, levelId);
    }
}

void AnalyticService::LogLevelFail(int levelId, int locationId, int waveReachedIndex) {
    LogEvent(AnalyticEvent::LevelFail, {std::to_string(levelId), std::to_string(locationId), std::to_string(waveReachedIndex)});
    if (_orreryService->IsReady()) {
        _orreryService->NotifyLevelFailed(IOrreryService::LevelType::Regular, levelId);
    }
}

// The level methods ignore the result, so an event that meets an unready SDK or a failed send is
// dropped, not queued for later.
bool AnalyticService::LogEvent(AnalyticEvent eventType, const std::vector<std::string>& p) {
    if (!_analyticsSdkService->IsReady()) {
        return false;
    }
    Engine::Log::Info(Data::AnalyticEvents::GetEventName(eventType));
    try {
        switch (eventType) {
        // A list that is too short makes at() throw std::out_of_range, which the handler below
        // turns into a warning and a false result.
        case AnalyticEvent::LevelFail: _analyticsSdkService->LogLevelFail(p.at(0), p.at(1), p.at(2)); break;
        case AnalyticEvent::LevelComplete: _analyticsSdkService->LogLevelComplete(p.at(0), p.at(1)); break;
        case AnalyticEvent::LevelStart: _analyticsSdkService->LogLevelStart(p.at(0), p.at(1)); break;
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Failed to log event ") + Data::ToString(eventType) + ": " + error.what());
        return false;
    }
    // Also retries an earlier save of the launch record that failed, since the record is still
    // dirty then.
    _analyticModel->SaveIfDirty();
    return true;
}

AnalyticFacade::AnalyticFacade(std::shared_ptr<IAnalyticService> analyticService) : _analyticService(std::move(analyticService)) {
    if (!_analyticService) {
        throw Engine::ArgumentNullError("analyticService");
    }
}

} // namespace Modules::Analytic::Impl
