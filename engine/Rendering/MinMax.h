#pragma once
// MinMax and MinMaxColor: a particle value that is either a constant or drawn afresh for each
// particle between two ends. Only ranges draw from the generator.
#include "engine/Math/Color.h"
#include "engine/Math/RandomGenerator.h"

namespace Engine {

struct MinMax {
    enum class Mode { Constant, RandomBetweenTwoConstants };

    Mode mode = Mode::Constant;
    float min = 0.0f;
    /// The constant, in Constant mode.
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float constant) : max(constant) {} // NOLINT(google-explicit-constructor): reads as a value
    static constexpr MinMax Constant(float value) { return MinMax(value); }
    static constexpr MinMax Range(float a, float b) {
        MinMax value;
        value.mode = Mode::RandomBetweenTwoConstants;
        value.min = a;
        value.max = b;
        return value;
    }

    /// The constant, or one draw between the ends.
    float Evaluate(RandomGenerator& random) const { return mode == Mode::Constant ? max : random.Range(min, max); }
    /// The largest value it can give.
    constexpr float Largest() const { return mode == Mode::Constant ? max : (min > max ? min : max); }
};

struct MinMaxColor {
    enum class Mode { Constant, RandomBetweenTwoColors };

    Mode mode = Mode::Constant;
    Color min = Color::white();
    /// The constant, in Constant mode.
    Color max = Color::white();

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : max(constant) {} // NOLINT(google-explicit-constructor)
    static constexpr MinMaxColor Range(Color a, Color b) {
        MinMaxColor value;
        value.mode = Mode::RandomBetweenTwoColors;
        value.min = a;
        value.max = b;
        return value;
    }

    /// The constant, or a blend between the two at one draw.
    Color Evaluate(RandomGenerator& random) const {
        return mode == Mode::Constant ? max : Color::Lerp(min, max, random.value());
    }
};

} // namespace Engine
