#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Math/Bounds.h"
#include "engine/Math/Vector3.h"

namespace Core::Extensions::CoreExtensions {

/// True when the list is missing or has no elements.
template <typename T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}
template <typename T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}
template <typename T>
bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& list) {
    return !list || list->empty();
}

/// A point at a radius drawn from [minRadius, maxRadius] and a whole angle from 0 to 359
/// degrees around `position` on the ground plane (two draws: radius, then angle).
Engine::Vector3 GetRandomPositionAroundObject(Engine::Vector3 position, float minRadius, float maxRadius);
Engine::Vector3 GetRandomPositionAroundObject(Engine::Vector3 position, float radius);
/// A uniformly random point of the box (one draw per axis, x then y then z).
Engine::Vector3 GetRandomPosition(const Engine::Bounds& bounds);

} // namespace Core::Extensions::CoreExtensions
