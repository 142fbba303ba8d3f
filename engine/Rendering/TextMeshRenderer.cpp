/*
 * Keeps the parsed runs in step with the text, font size and rich-text switch, and places the text
 * box in the world. Those three setters all end in Reparse(), since each value is an input to the
 * runs.
 */
#include "engine/Rendering/TextMeshRenderer.h"

#include "engine/Objects/Transform.h"
#include "engine/Rendering/BoundsUtility.h"
#include "engine/Rendering/RichText.h"

namespace Engine {

void TextMeshRenderer::SetText(std::string text) {
    _text = std::move(text);
    Reparse();
}

void TextMeshRenderer::SetFontSize(float size) {
    _fontSize = size;
    Reparse();
}

void TextMeshRenderer::SetRichText(bool rich) {
    _richText = rich;
    Reparse();
}

void TextMeshRenderer::Reparse() {
    _runs = _richText ? RichText::Parse(_text, _fontSize) : RichText::Plain(_text, _fontSize);
}

std::array<Vector3, 4> TextMeshRenderer::WorldCorners() const {
    // The box is centred on the origin, so a rectSize of (20, 5) reaches from (-10, -2.5) to (10,
    // 2.5).
    const Vector2 half = _rectSize * 0.5f;
    const Transform& t = transform();
    return {t.TransformPoint({-half.x, -half.y, 0.0f}), t.TransformPoint({-half.x, half.y, 0.0f}),
            t.TransformPoint({half.x, half.y, 0.0f}), t.TransformPoint({half.x, -half.y, 0.0f})};
}

Bounds TextMeshRenderer::bounds() const {
    // Encloses the box rather than the glyphs, so the length of the text has no effect.
    const auto corners = WorldCorners();
    return BoundsUtility::Enclose(corners.begin(), corners.end());
}

} // namespace Engine
