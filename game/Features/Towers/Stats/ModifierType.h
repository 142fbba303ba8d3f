#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::Towers::Stats {

/// How a modifier's value acts: added, multiplied in, or as a fraction more (0.25 = 25 % more).
enum class ModifierType : std::int32_t { Additive = 0, Multiplicative = 1, Percentage = 2 };

constexpr std::array<Engine::EnumName<ModifierType>, 3> DescribeEnum(ModifierType) {
    return {{{"Additive", ModifierType::Additive},
             {"Multiplicative", ModifierType::Multiplicative},
             {"Percentage", ModifierType::Percentage}}};
}

} // namespace Features::Towers::Stats
