/*
 * Implements the longer scalar helpers: angle handling, stepping, wrapping, easing and spring
 * smoothing. The angle functions reduce a difference with Repeat and then pick the shorter
 * direction. Only SmoothDamp carries state between calls, through the caller's velocity.
 */
#include "engine/Math/Mathf.h"

#include <algorithm>

namespace Engine {

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    // The result is not wrapped: from 350 to 10 at t = 0.5, delta is 20 and the answer is 360.
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta rather than target, so 350 heading for 10 by 5 steps up to 355
    // instead of down.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so without the Epsilon term 0 would not match 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Min(std::span<const float> values) {
    return values.empty() ? 0.0f : *std::min_element(values.begin(), values.end());
}

int Mathf::Min(std::span<const int> values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

float Mathf::Max(std::span<const float> values) {
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

int Mathf::Max(std::span<const int> values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down for negative t as well: -30 with length 360 gives 330. The clamp catches
    // rounding that would land just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 stays 4 after wrapping at 6, and 3 - |4 - 3| gives 2.
    return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negation so that a NaN deltaTime also returns early, leaving velocity as it
    // was.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Game Programming Gems 4, ch. 1.10: a cheap, stable approximation of a critically damped spring.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Caps speed by limiting the distance the spring sees. With maxSpeed 10 and smoothTime 0.5,
    // going from 0 to 100 clamps change to -5, so this step aims at 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachableTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = reachableTarget + (change + temp) * decay;
    // Overshooting would make the spring oscillate; land on the target and stop instead.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace Engine
