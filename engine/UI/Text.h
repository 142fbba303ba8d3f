#pragma once
// Text: a string in the element's rectangle. The text is kept as set; with rich text on (the
// default) it is also parsed into runs (see RichText) whenever the text or the size changes.
// Inline sprites name entries of spriteAsset.
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Font.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/Rendering/TextAnchor.h"
#include "engine/Rendering/TextRun.h"
#include "engine/UI/Graphic.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
constexpr std::array<EnumName<FontStyle>, 4> DescribeEnum(FontStyle) {
    return {{{"Normal", FontStyle::Normal},
             {"Bold", FontStyle::Bold},
             {"Italic", FontStyle::Italic},
             {"BoldAndItalic", FontStyle::BoldAndItalic}}};
}

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Text : public Graphic {
  public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// Canvas units.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { _fontStyle = style; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    Ref<Font> font() const { return _font; }
    void SetFont(Ref<Font> font) { _font = font; }
    Ref<SpriteAsset> spriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(Ref<SpriteAsset> asset) { _spriteAsset = asset; }
    bool richText() const { return _richText; }
    void SetRichText(bool rich);
    bool wordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    /// Extra space between lines, as a fraction of the font size.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    const std::vector<TextRun>& runs() const { return _runs; }
    /// The characters without tags or sprites.
    std::string plainText() const;

    /// Authored: the graphic's fields, text, fontSize, richText (through their setters, so the
    /// runs follow), fontStyle, alignment, font and spriteAsset (asset paths), wordWrap,
    /// lineSpacing.
    static void Describe(PropertyList<Text>& fields);

  private:
    void Reparse();

    std::string _text;
    float _fontSize = 36.0f;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    Ref<Font> _font;
    Ref<SpriteAsset> _spriteAsset;
    bool _richText = true;
    bool _wordWrap = true;
    float _lineSpacing = 0.0f;
    std::vector<TextRun> _runs;
};

template <> const std::vector<FieldInfo>& FieldsOf<Text>();

} // namespace Engine
