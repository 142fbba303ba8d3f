#pragma once

namespace Engine {

/// One key of an AnimationCurve. Tangents are slopes (value units per time unit); an
/// infinite tangent on either side of a segment makes the curve hold its left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace Engine
