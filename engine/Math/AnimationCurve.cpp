/*
 * Keeps keyframes in time order and blends smoothly between them. SetKeys sorts the whole list,
 * while AddKey inserts at the right place, and MoveKey builds on RemoveKey and AddKey. Evaluate
 * relies on that order for its binary search, then hands the two keys around the time to
 * EvaluateSegment.
 */
#include "engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

AnimationCurve TwoKeys(float t0, float v0, float t1, float v1, float tangent) {
    // A zero time span has no slope, so only the first value is kept. t1 may precede t0: the
    // constructor sorts the keys, and the shared tangent suits either order.
    if (t0 == t1) {
        return AnimationCurve{Keyframe(t0, v0)};
    }
    return AnimationCurve{Keyframe(t0, v0, tangent, tangent), Keyframe(t1, v1, tangent, tangent)};
}

float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float m0 = a.outTangent;
    const float m1 = b.inTangent;
    // An infinite tangent times a zero weight would give NaN, so such a segment becomes a step.
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return a.value;
    }
    const float dt = b.time - a.time;
    // Linear(0, 0, 2, 10) has slope 5; at time 0.5, s is 0.25 and the terms 1.40625 + 1.5625 -
    // 0.46875 sum to 2.5.
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; tangents are per unit time, hence the scale by the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * m0 + h01 * b.value + h11 * dt * m1;
}

} // namespace

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    SetKeys(keys);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 0.0f);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, t0 == t1 ? 0.0f : (v1 - v0) / (t1 - t0));
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return Linear(t0, value, t1, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    // Written so that NaN lands on the first key rather than indexing past the end.
    if (!(time > m_keys.front().time)) {
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // The checks above keep next off both begin and end. Keys sharing a time, which SetKeys
    // allows, are all passed over, so the last of them starts the segment and dt stays above zero.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe(time, 0.0f), EarlierThan);
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (HasKeyAt(key.time)) {
        return -1;
    }
    const auto index = std::upper_bound(m_keys.begin(), m_keys.end(), key, EarlierThan) - m_keys.begin();
    m_keys.insert(m_keys.begin() + index, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        return -1;
    }
    const Keyframe previous = m_keys[static_cast<std::size_t>(index)];
    // Removed first so that a key keeping its time does not collide with itself. With keys at 0, 1
    // and 2, moving index 0 to time 1.5 returns 1.
    RemoveKey(index);
    const int newIndex = AddKey(key);
    if (newIndex < 0) {
        AddKey(previous);
    }
    return newIndex;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) {
        m_keys.erase(m_keys.begin() + index);
    }
}

void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    m_keys.assign(keys.begin(), keys.end());
    std::stable_sort(m_keys.begin(), m_keys.end(), EarlierThan);
}

bool AnimationCurve::HasKeyAt(float time) const {
    return std::any_of(m_keys.begin(), m_keys.end(), [time](const Keyframe& k) { return k.time == time; });
}

} // namespace Engine
