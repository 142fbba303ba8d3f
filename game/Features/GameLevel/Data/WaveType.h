#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>

namespace Features::GameLevel::Data {

/// Which title the battle display shows when a wave starts.
enum class WaveType : int { Default = 0, WaveBoss = 1, LevelBoss = 2, LocationBoss = 3 };

constexpr std::array<Engine::EnumName<WaveType>, 4> DescribeEnum(WaveType) {
    return {{{"Default", WaveType::Default},
             {"WaveBoss", WaveType::WaveBoss},
             {"LevelBoss", WaveType::LevelBoss},
             {"LocationBoss", WaveType::LocationBoss}}};
}

/// The enumeration name ("WaveBoss"); "Unknown" for a value outside it.
constexpr const char* WaveTypeName(WaveType type) {
    for (const auto& entry : DescribeEnum(type)) {
        if (entry.value == type) {
            return entry.name.data();
        }
    }
    return "Unknown";
}

} // namespace Features::GameLevel::Data
