#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::Towers::Data {

/// How a tower's finder picks its current targets among the enemies in range.
enum class SelectTargetsType : std::int32_t { Random = 0, Nearest = 1 };

constexpr std::array<Engine::EnumName<SelectTargetsType>, 2> DescribeEnum(SelectTargetsType) {
    return {{{"Random", SelectTargetsType::Random}, {"Nearest", SelectTargetsType::Nearest}}};
}

} // namespace Features::Towers::Data
