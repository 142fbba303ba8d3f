#pragma once
// The names an enum's values have in content files. Declare them once beside the enum, as a
// function the reader finds by argument-dependent lookup (a friend function for an enum nested
// in a class):
//
//     enum class WaveType { Default = 0, WaveBoss = 1, LevelBoss = 2, LocationBoss = 3 };
//     constexpr std::array<Engine::EnumName<WaveType>, 4> DescribeEnum(WaveType) {
//         return {{{"Default", WaveType::Default}, {"WaveBoss", WaveType::WaveBoss},
//                  {"LevelBoss", WaveType::LevelBoss}, {"LocationBoss", WaveType::LocationBoss}}};
//     }
//
// A file may then give the value by name ("WaveBoss") or by number (1). An enum without such a
// function is read from numbers only.
#include <string_view>
#include <type_traits>

namespace Engine {

template <typename E> struct EnumName {
    std::string_view name;
    E value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    DescribeEnum(E{});
};

} // namespace Engine
