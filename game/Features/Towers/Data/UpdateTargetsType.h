#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::Towers::Data {

/// When a tower's finder renews its targets: after every volley, or only as they go away.
/// The value 1 is unused on purpose (content written with the numbers stays valid).
enum class UpdateTargetsType : std::int32_t { EachShot = 0, TargetDestroyed = 2 };

constexpr std::array<Engine::EnumName<UpdateTargetsType>, 2> DescribeEnum(UpdateTargetsType) {
    return {{{"EachShot", UpdateTargetsType::EachShot}, {"TargetDestroyed", UpdateTargetsType::TargetDestroyed}}};
}

} // namespace Features::Towers::Data
