#pragma once
#include "engine/Math/Bounds.h"
#include "engine/Math/Vector3.h"

namespace Engine {

/// The box enclosing a set of points, and the same grown by a margin.
class BoundsUtility {
  public:
    /// Zero-size box at the origin for an empty range.
    template <typename It> static Bounds Enclose(It begin, It end, float margin = 0.0f) {
        if (begin == end) {
            return Bounds();
        }
        Bounds box(*begin, Vector3::zero());
        for (It it = begin; it != end; ++it) {
            box.Encapsulate(*it);
        }
        box.Expand(margin * 2.0f);
        return box;
    }
};

} // namespace Engine
