#pragma once

#include "engine/Math/Keyframe.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

/// A scalar function of time made of keyframes joined by cubic Hermite segments. Keys are
/// kept sorted by time. Outside the keys the curve holds the first / last key's value.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys may come in any order; they are sorted by time (stable for equal times).
    explicit AnimationCurve(std::span<const Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    /// S-shaped ease from (t0, v0) to (t1, v1) with flat tangents at both ends.
    /// A single key when t0 == t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Straight line from (t0, v0) to (t1, v1). A single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// value everywhere, with keys at t0 and t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// 0 for an empty curve; the key's value everywhere for a single key.
    float Evaluate(float time) const;

    /// Inserts in time order; returns its index, or -1 (and adds nothing) when a key already
    /// has exactly that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at index, which may move it; returns its new index, or -1 when index is
    /// out of range or another key already has that time.
    int MoveKey(int index, const Keyframe& key);
    /// Does nothing when index is out of range.
    void RemoveKey(int index);
    void SetKeys(std::span<const Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }
    /// Throws std::out_of_range for a bad index.
    const Keyframe& operator[](int index) const { return m_keys.at(static_cast<std::size_t>(index)); }

  private:
    bool HasKeyAt(float time) const;

    std::vector<Keyframe> m_keys;
};

} // namespace Engine
