/*
 * Gives the maths tests readable values in failure messages and tolerant comparisons for vectors
 * and rotations. The comparisons return an AssertionResult, so a test wraps them in EXPECT_TRUE
 * and still sees both values and the measured error. The functions are inline because several test
 * sources include this header.
 */
#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for the maths types (found by gtest through ADL).
namespace Engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace Engine

namespace MathTest {

// The tolerance is an absolute Euclidean distance, not a per-component one, so tests with large
// coordinates pass a wider value. A tolerance of 0 demands a distance of exactly 0.
inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-5f) {
    const float distance = Engine::Vector3::Distance(actual, expected);
    // A NaN distance makes this comparison false and is therefore reported as a failure.
    if (distance <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << distance << " from "
                                         << ::testing::PrintToString(expected);
}

/// Same rotation (q and -q count as the same), within tolerance degrees.
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float toleranceDegrees = 0.01f) {
    const float angle = Engine::Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle << " degrees from "
                                         << ::testing::PrintToString(expected);
}

} // namespace MathTest
