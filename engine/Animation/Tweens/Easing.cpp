/*
 * Computes eased progress from closed formulas. Evaluate settles the ends and out-of-range input
 * itself and hands the rest to Interior, whose formulas can therefore rely on t lying strictly
 * between 0 and 1. All and Name read two tables kept in the enum's order.
 */
#include "engine/Animation/Tweens/Easing.h"

#include "engine/Math/Mathf.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// As the sine's factor on t * 10, this gives one full swing for each 0.3 of progress.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
// Used with t * 20, so a swing takes 0.225 of progress.
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.125 is 0.5, and the second
// half starts at 1 - 1/2.
float InOutPower(float t, int n) {
    if (t < 0.5f) {
        return Power(2.0f, n - 1) * Power(t, n);
    }
    return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas that meet at 1, each with a higher low point. For t = 0.5 the second applies: t
// becomes about -0.045, and 0.015625 + 0.75 gives 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Exp2(float x) {
    return std::exp2(x);
}

float Interior(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // At t = 0 this would give 2^-10, about 0.001, which is why Evaluate handles the ends
    // separately.
    case Ease::InExpo: return Exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - Exp2(-10.0f * t);
    case Ease::InOutExpo: return t < 0.5f ? Exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - Exp2(-20.0f * t + 10.0f)) / 2.0f;
    // The root needs t within [-1, 1]; beyond that it would be NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: return -Exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic: return Exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f ? -(Exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                        : (Exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f + 1.0f;
    // Dips below 0 first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2.0f * t;
        if (t < 0.5f) {
            return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
        }
        const float v = u - 2.0f;
        return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    // OutBounce turned about the centre: t = 0.5 gives 1 - 0.765625 = 0.234375.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a full bounce at half size, so t = 0.25 gives half of InBounce at 0.5,
        // about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached for a value outside the enum, which then moves linearly.
    return t;
}

// Kept in declaration order, as All promises. A missing entry would still compile and leave an
// extra Linear at the end.
constexpr std::array<Ease, 31> kAll = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// Indexed by the enum's value; an entry too few would leave a null pointer at the end.
constexpr std::array<const char*, 31> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation because a comparison with NaN is false; t <= 0 would let it through.
    if (!(t > 0.0f)) {
        return 0.0f; // also NaN
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Interior(ease, t);
}

std::span<const Ease> Easing::All() {
    return kAll;
}

const char* Easing::Name(Ease ease) {
    // A negative value becomes a huge index here, so the one bound check below covers both sides.
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

} // namespace Engine
