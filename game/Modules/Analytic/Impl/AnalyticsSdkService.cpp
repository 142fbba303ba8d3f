/*
 * Sends level events to the static analytics SDK as an event name plus keys and values in string
 * form. The names come from shared constants, while the parameter keys are written here, so
 * renaming a key changes what the SDK receives. The Log methods do not check readiness;
 * AnalyticService asks IsReady before it calls them.
 */
#include "Modules/Analytic/Impl/AnalyticsSdkService.h"

#include "Modules/Analytic/Data/AnalyticEvents.h"
#include "engine/Platform/Sdk/AnalyticsSdk.h"

namespace Modules::Analytic::Impl {

using Engine::AnalyticsSdk;

bool AnalyticsSdkService::IsReady() const { return AnalyticsSdk::IsReady(); }
void AnalyticsSdkService::Initialize() { AnalyticsSdk::Initialize(); }

void AnalyticsSdkService::LogLevelStart(const std::string& levelIndex, const std::string& locationIndex) {
    AnalyticsSdk::LogEvent(std::string(Data::AnalyticEvents::LevelStart), {{"level_index", levelIndex}, {"location_index", locationIndex}});
}

void AnalyticsSdkService::LogLevelComplete(const std::string& levelIndex, const std::string& locationIndex) {
    AnalyticsSdk::LogEvent(std::string(Data::AnalyticEvents::LevelComplete),
                           {{"level_index", levelIndex}, {"location_index", locationIndex}});
}

// For level 3, location 1 and wave 4 this sends level_fail with level_index 3, location_index 1
// and wave_reached_index 4.
void AnalyticsSdkService::LogLevelFail(const std::string& levelIndex, const std::string& locationIndex,
                                       const std::string& waveReachedIndex) {
    AnalyticsSdk::LogEvent(std::string(Data::AnalyticEvents::LevelFail),
                           {{"level_index", levelIndex}, {"location_index", locationIndex}, {"wave_reached_index", waveReachedIndex}});
}

} // namespace Modules::Analytic::Impl
