/*
 * Computes the pixels per canvas unit for a screen size and dpi, falling back to the set factor
 * when the reference values are not positive.
 */
#include "engine/UI/CanvasScaler.h"

#include "engine/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {
constexpr float kSmallestScale = 0.0001f;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    float factor = _scaleFactor;
    const Vector2 reference = _referenceResolution;
    if (_mode == CanvasScaleMode::ScaleWithScreenSize && reference.x > 0.0f && reference.y > 0.0f) {
        const float wide = screenSize.x / reference.x;
        const float tall = screenSize.y / reference.y;
        switch (_matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Averaging exponents treats doubling and halving alike: ratios 2 and 0.5 at match 0.5
            // give 1, where a plain average would give 1.25.
            factor = std::pow(2.0f, Mathf::Lerp(std::log2(wide), std::log2(tall), _match));
            break;
        case ScreenMatchMode::Expand:
            factor = Mathf::Min(wide, tall);
            break;
        case ScreenMatchMode::Shrink:
            factor = Mathf::Max(wide, tall);
            break;
        }
    } else if (_mode == CanvasScaleMode::ConstantPhysicalSize && _spriteDpi > 0.0f && dpi > 0.0f) {
        factor = dpi / _spriteDpi;
    }
    // Canvas divides by this result. A NaN fails the comparison too, so it also becomes the
    // minimum.
    return factor > kSmallestScale ? factor : kSmallestScale;
}

} // namespace Engine
