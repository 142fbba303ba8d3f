#pragma once
#include "engine/Math/Random.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Features::GameLevel::Services {

/// The game's shuffle: one key in [0, 1] per element, drawn in list order, then a stable sort by
/// key, so equal keys keep the list order. The number and order of draws are part of a replay.
class RandomOrder {
  public:
    template <typename T> static void Shuffle(std::vector<T>& list) {
        Shuffle(list, [] { return Engine::Random::value(); });
    }

    /// The same with keys from `drawKey` (called once per element, in list order).
    template <typename T, typename DrawKey> static void Shuffle(std::vector<T>& list, DrawKey&& drawKey) {
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            keys.emplace_back(drawKey(), i);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& [key, index] : keys) {
            shuffled.push_back(std::move(list[index]));
        }
        list = std::move(shuffled);
    }
};

} // namespace Features::GameLevel::Services
