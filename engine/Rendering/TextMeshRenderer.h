#pragma once
// TextMeshRenderer: text placed in the world, in a box of rectSize world units in the object's
// local XY plane, centred on the object. Font sizes are points; ten points make one world unit
// of line height. Rich-text runs are parsed once per change of the text or size.
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Font.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/Rendering/TextAnchor.h"
#include "engine/Rendering/TextRun.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class TextMeshRenderer : public Renderer {
  public:
    static constexpr float kPointsPerUnit = 10.0f;

    /// The text as set, tags included.
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    Ref<Font> font() const { return _font; }
    void SetFont(Ref<Font> font) { _font = font; }
    Ref<SpriteAsset> spriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(Ref<SpriteAsset> asset) { _spriteAsset = asset; }
    bool richText() const { return _richText; }
    void SetRichText(bool rich);
    Vector2 rectSize() const { return _rectSize; }
    void SetRectSize(Vector2 size) { _rectSize = size; }

    const std::vector<TextRun>& runs() const { return _runs; }
    /// Colour to draw with: colour x material colour.
    Color drawColor() const { return _color * materialColor(); }
    /// The text box's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    Bounds bounds() const override;
    bool HasContent() const override { return !_text.empty(); }

    /// Authored: the renderer's fields, text, fontSize, richText (through their setters, so the
    /// runs follow), color, alignment, font and spriteAsset (asset paths), rectSize.
    static void Describe(PropertyList<TextMeshRenderer>& fields);

  private:
    void Reparse();

    std::string _text;
    float _fontSize = 36.0f;
    Color _color = Color::white();
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    Ref<Font> _font;
    Ref<SpriteAsset> _spriteAsset;
    bool _richText = true;
    Vector2 _rectSize{20.0f, 5.0f};
    std::vector<TextRun> _runs;
};

template <> const std::vector<FieldInfo>& FieldsOf<TextMeshRenderer>();

} // namespace Engine
