#pragma once

namespace Modules::Analytic::Data {

enum class AnalyticEvent : int { LevelStart = 0, LevelComplete = 1, LevelFail = 2 };

/// The enumeration name ("LevelFail"), as warnings print it.
inline const char* ToString(AnalyticEvent value) {
    switch (value) {
    case AnalyticEvent::LevelStart: return "LevelStart";
    case AnalyticEvent::LevelComplete: return "LevelComplete";
    case AnalyticEvent::LevelFail: return "LevelFail";
    }
    return "Unknown";
}

} // namespace Modules::Analytic::Data
