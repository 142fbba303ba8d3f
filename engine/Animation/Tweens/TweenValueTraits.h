#pragma once
// How a tween blends, offsets and adds the value kinds it can animate. Blends are unclamped so
// Back and Elastic eases overshoot, and exact at the ends so a finished tween lands on its value.
#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

template <typename T> struct TweenValueTraits {
    static T Blend(const T& a, const T& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return a + (b - a) * t;
    }
    /// `value` moved by `delta` (a relative end value).
    static T Add(const T& value, const T& delta) { return value + delta; }
    /// The start of cycle `cycle` of an incremental loop from `start` to `end`.
    static T Shift(const T& start, const T& end, int cycle) {
        return start + (end - start) * static_cast<float>(cycle);
    }
};

template <> struct TweenValueTraits<Quaternion> {
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& value, const Quaternion& delta) { return value * delta; }
    static Quaternion Shift(const Quaternion& start, const Quaternion& end, int cycle) {
        const Quaternion step = Quaternion::Inverse(start) * end;
        Quaternion result = start;
        for (int i = 0; i < cycle; ++i) {
            result = result * step;
        }
        return result;
    }
};

} // namespace Engine
