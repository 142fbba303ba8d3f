/*
 * Names the ease shapes and pairs each with the text that stands for it. The maths is in
 * Easing.cpp, which holds tables that must match this list.
 */
#pragma once
// The shapes a tween can follow from its start value (progress 0) to its end value (progress 1).
#include "engine/Assets/EnumNames.h"

#include <array>

namespace Engine {

// Values run without gaps from 0 (Linear) to 30 (InOutBounce), and Easing::Name uses them as an
// index. A new ease needs the same place in kNames and kAll, a case in Interior and an entry in
// DescribeEnum.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    // Touches the end value several times before settling, without passing it.
    OutBounce,
    InOutBounce,
};
// The argument's value is unused; its type picks the overload. The size is written out, so an
// entry too few still compiles and leaves an empty one.
constexpr std::array<EnumName<Ease>, 31> DescribeEnum(Ease) {
    return {{{"Linear", Ease::Linear},
             {"InSine", Ease::InSine},
             {"OutSine", Ease::OutSine},
             {"InOutSine", Ease::InOutSine},
             {"InQuad", Ease::InQuad},
             {"OutQuad", Ease::OutQuad},
             {"InOutQuad", Ease::InOutQuad},
             {"InCubic", Ease::InCubic},
             {"OutCubic", Ease::OutCubic},
             {"InOutCubic", Ease::InOutCubic},
             {"InQuart", Ease::InQuart},
             {"OutQuart", Ease::OutQuart},
             {"InOutQuart", Ease::InOutQuart},
             {"InQuint", Ease::InQuint},
             {"OutQuint", Ease::OutQuint},
             {"InOutQuint", Ease::InOutQuint},
             {"InExpo", Ease::InExpo},
             {"OutExpo", Ease::OutExpo},
             {"InOutExpo", Ease::InOutExpo},
             {"InCirc", Ease::InCirc},
             {"OutCirc", Ease::OutCirc},
             {"InOutCirc", Ease::InOutCirc},
             {"InElastic", Ease::InElastic},
             {"OutElastic", Ease::OutElastic},
             {"InOutElastic", Ease::InOutElastic},
             {"InBack", Ease::InBack},
             {"OutBack", Ease::OutBack},
             {"InOutBack", Ease::InOutBack},
             {"InBounce", Ease::InBounce},
             {"OutBounce", Ease::OutBounce},
             {"InOutBounce", Ease::InOutBounce}}};
}

} // namespace Engine
