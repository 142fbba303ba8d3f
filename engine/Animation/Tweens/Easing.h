#pragma once
#include "engine/Animation/Tweens/Ease.h"

#include <span>

namespace Engine {

/// The ease functions as plain maths.
class Easing {
public:
    /// Eased progress for `t` in [0, 1]; t is clamped first, and the ends are exact (0 gives 0,
    /// 1 gives 1) so a finished tween lands on its end value. Back and Elastic overshoot between.
    static float Evaluate(Ease ease, float t);
    /// Every ease, in declaration order.
    static std::span<const Ease> All();
    static const char* Name(Ease ease);
};

} // namespace Engine
