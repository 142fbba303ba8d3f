#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <cstdint>

namespace Features::Towers::Stats {

/// The tower numbers that modifiers change. The value 1 is unused on purpose.
enum class StatType : std::int32_t { Damage = 0, BulletSpeed = 2, AttackCooldown = 3, ExtraTargetCount = 4 };

constexpr std::array<Engine::EnumName<StatType>, 4> DescribeEnum(StatType) {
    return {{{"Damage", StatType::Damage},
             {"BulletSpeed", StatType::BulletSpeed},
             {"AttackCooldown", StatType::AttackCooldown},
             {"ExtraTargetCount", StatType::ExtraTargetCount}}};
}

} // namespace Features::Towers::Stats
