#pragma once
// Event names of the analytics SDK and the bus events of the analytics module. These bus
// events are distinct types from the global events of the same simple name.
#include <string>
#include <string_view>

#include "Modules/Analytic/Data/AnalyticEvent.h"

namespace Modules::Analytic::Data::AnalyticEvents {

inline constexpr std::string_view LevelStart = "level_start";
inline constexpr std::string_view LevelComplete = "level_complete";
inline constexpr std::string_view LevelFail = "level_fail";

/// The analytics SDK's event name of the kind.
std::string GetEventName(AnalyticEvent eventType);

struct OrreryInitializedEvent {
    static constexpr std::string_view TypeName = "OrreryInitializedEvent";
};
struct GameInitializationDoneEvent {
    static constexpr std::string_view TypeName = "GameInitializationDoneEvent";
};
struct ApplecationLaunchFinishedEvent {
    static constexpr std::string_view TypeName = "ApplecationLaunchFinishedEvent";
};

} // namespace Modules::Analytic::Data::AnalyticEvents
