#pragma once

namespace Engine {

template <typename T> class FieldList;

/// Padding of a layout group, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;

    static void Describe(FieldList<RectOffset>& fields);
};

} // namespace Engine
