#pragma once

#include "engine/Math/Vector3.h"

namespace Engine {

/// A half-line from origin along a unit direction.
class Ray {
  public:
    constexpr Ray() = default;
    /// direction is normalised (a zero direction stays zero).
    Ray(Vector3 origin, Vector3 direction) : m_origin(origin), m_direction(direction.normalized()) {}

    constexpr Vector3 origin() const { return m_origin; }
    constexpr Vector3 direction() const { return m_direction; }
    void SetOrigin(Vector3 origin) { m_origin = origin; }
    /// Normalised on the way in.
    void SetDirection(Vector3 direction) { m_direction = direction.normalized(); }

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

  private:
    Vector3 m_origin;
    Vector3 m_direction = Vector3::forward();
};

} // namespace Engine
