#pragma once
// One graphic of a canvas, ready to draw: where it is on the screen, in what colour, and what
// it shows. Pointers inside stay valid until objects are next released (the end of a frame).
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/TextAnchor.h"
#include "engine/Rendering/TextRun.h"
#include "engine/UI/Image.h"

#include <array>
#include <vector>

namespace Engine {

class Canvas;
class Font;
class Graphic;
class Sprite;
class SpriteAsset;

enum class UIDrawKind {
    /// Nothing to draw (an image whose sprite was destroyed); still takes part in hit tests.
    None,
    /// A plain rectangle in `color` (an image without a sprite).
    SolidRect,
    /// `sprite` over the draw area.
    Sprite,
    /// `runs` laid out in the rectangle.
    Text,
};

struct UIDrawItem {
    Graphic* graphic = nullptr;
    /// The canvas unit the graphic draws with (a nested canvas that overrides sorting, or the root).
    Canvas* canvas = nullptr;
    UIDrawKind kind = UIDrawKind::None;

    /// The element's rectangle on the screen, in pixels from the bottom-left corner, y up:
    /// bottom-left, top-left, top-right, bottom-right (a rotated element gives a rotated quad).
    std::array<Vector2, 4> screenCorners{};
    /// The same corners in the canvas's world space (screen pixels with z = 0 for an overlay).
    std::array<Vector3, 4> worldCorners{};
    /// The axis-aligned box around screenCorners.
    Rect screenRect;
    /// Counter-clockwise turn of the element on the screen, degrees.
    float screenRotation = 0.0f;
    /// The part of the rectangle the content fills (differs with preserveAspect), same order.
    std::array<Vector2, 4> drawCorners{};
    /// Screen pixels per canvas unit along the element's height.
    float pixelScale = 1.0f;

    /// Graphic colour x control state tint, alpha x every canvas group above.
    Color color = Color::white();
    /// Set when a RectMask2D above clips the graphic; clipRect is in screen pixels.
    bool clipped = false;
    Rect clipRect;
    /// The pointer can hit it (raycast target, canvas with a raycaster, no group blocking).
    bool raycastTarget = false;

    // Images.
    const Sprite* sprite = nullptr;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Texts.
    const std::vector<TextRun>* runs = nullptr;
    /// Screen pixels.
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool italic = false;
    bool wordWrap = true;
    const Font* font = nullptr;
    const SpriteAsset* spriteAsset = nullptr;

    /// Whether the screen point falls in the quad and inside the clip rectangle.
    bool Contains(Vector2 screenPoint) const;
};

} // namespace Engine
