/*
 * The setters store the new value and then rebuild the whole run list, so runs() matches the
 * string, size and rich-text flag after each call; plainText joins the text runs back together.
 */
#include "engine/UI/Text.h"

#include "engine/Rendering/RichText.h"

namespace Engine {

void Text::SetText(std::string text) {
    _text = std::move(text);
    Reparse();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    Reparse();
}

void Text::SetRichText(bool rich) {
    _richText = rich;
    Reparse();
}

void Text::Reparse() {
    _runs = _richText ? RichText::Parse(_text, _fontSize) : RichText::Plain(_text, _fontSize);
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextRun& run : _runs) {
        if (run.kind == TextRun::Kind::Text) {
            plain += run.text;
        }
    }
    return plain;
}

} // namespace Engine
