/*
 * Breaks rich-text runs into measured pieces, gathers them into lines and sends them to the batch
 * as tinted text textures or inline sprites. Measure and Draw both go through Layout and Height,
 * so a measured size agrees with the line breaks that are drawn. Layout works from the box width
 * alone; Draw then sets the vertical start from the total height and walks down line by line.
 * Pieces point back to the caller's runs, which must therefore stay unchanged for the length of a
 * call.
 */
#include "engine/Backends/Sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Backends/Sdl/SpritePainter.h"

namespace Engine::Sdl {

namespace {

// Words with the spaces that follow them, and line feeds on their own.
std::vector<std::string> SplitWords(const std::string& text) {
    // "ab  cd\n" becomes "ab  ", "cd" and "\n". Joined again the parts give the original text, and
    // spaces at the start form a part of their own.
    std::vector<std::string> words;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!current.empty()) {
                words.push_back(current);
                current.clear();
            }
            words.emplace_back("\n");
            continue;
        }
        const bool startsNewWord = c != ' ' && !current.empty() && current.back() == ' ';
        if (startsNewWord) {
            words.push_back(current);
            current.clear();
        }
        current.push_back(c);
    }
    if (!current.empty()) {
        words.push_back(current);
    }
    return words;
}

// Takes the already measured full width and measures again only if there are spaces to cut off.
// Text made of spaces alone counts as 0.
float TrimmedWidth(TextCache& texts, const std::string& text, const TextLook& look, float width) {
    const auto end = text.find_last_not_of(' ');
    if (end == std::string::npos) {
        return 0.0f;
    }
    return end + 1 == text.size() ? width : texts.Measure(look, text.substr(0, end + 1)).x;
}

// Relies on the anchors being numbered row by row, three to a row: value 5 is column 2 (right) of
// row 1 (middle).
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

} // namespace

TextPainter::Piece TextPainter::MakePiece(const TextBlock& block, const TextRun& run, std::string text) {
    Piece piece;
    piece.run = &run;
    piece.text = std::move(text);
    piece.look.fontPath = block.fontPath;
    // Fonts open at whole pixel sizes, so a run of size 15 at 1.5 pixels per unit (22.5) is set at
    // 23.
    piece.look.pixelSize = static_cast<int>(std::lround(run.fontSize * block.pixelsPerFontUnit));
    piece.look.bold = run.bold || block.bold;
    piece.look.italic = run.italic || block.italic;
    piece.look.underline = run.underline;
    piece.look.strikethrough = run.strikethrough;
    piece.metrics = _texts.Metrics(piece.look);
    if (run.kind == TextRun::Kind::Sprite) {
        // An inline sprite is a square as tall as the run's letters above the baseline.
        piece.width = piece.metrics.ascent;
    } else {
        piece.width = _texts.Measure(piece.look, piece.text).x;
    }
    return piece;
}

// Places words greedily from left to right. There is at least one line from the start, so taking
// the last line is valid throughout.
std::vector<TextPainter::Line> TextPainter::Layout(const TextBlock& block) {
    std::vector<Line> lines(1);
    // Ascent and descent are maximised separately because pieces share a baseline: the tallest
    // letters and the deepest tails may come from different runs.
    auto place = [&](Piece piece) {
        Line& line = lines.back();
        line.width += piece.width;
        line.ascent = std::max(line.ascent, piece.metrics.ascent);
        line.descent = std::max(line.descent, piece.metrics.height - piece.metrics.ascent);
        line.lineSkip = std::max(line.lineSkip, piece.metrics.lineSkip);
        line.pieces.push_back(std::move(piece));
    };
    for (const TextRun& run : *block.runs) {
        // Runs below one pixel are left out entirely, including their line feeds.
        if (run.fontSize * block.pixelsPerFontUnit < 1.0f) {
            continue;
        }
        // A sprite joins the current line without a width test; only words can cause a wrap.
        if (run.kind == TextRun::Kind::Sprite) {
            place(MakePiece(block, run, {}));
            continue;
        }
        for (std::string& word : SplitWords(run.text)) {
            if (word == "\n") {
                // Made only for its font metrics and never placed. A line that already has pieces
                // keeps the heights they gave it.
                Piece empty = MakePiece(block, run, {});
                Line& ended = lines.back();
                if (ended.pieces.empty()) {
                    // An empty line still takes the height of its font.
                    ended.ascent = empty.metrics.ascent;
                    ended.descent = empty.metrics.height - empty.metrics.ascent;
                    ended.lineSkip = empty.metrics.lineSkip;
                }
                lines.emplace_back();
                continue;
            }
            Piece piece = MakePiece(block, run, std::move(word));
            const float fitted = TrimmedWidth(_texts, piece.text, piece.look, piece.width);
            // The word is tested without its trailing spaces. With a box of 100 and 60 already
            // used, a word 45 wide with its space and 40 without stays on the line. The half pixel
            // absorbs rounding, and the test for pieces lets an overlong word stand alone on a
            // line instead of opening empty ones.
            if (block.wrap && !lines.back().pieces.empty() && lines.back().width + fitted > block.box.width + 0.5f) {
                lines.emplace_back();
            }
            place(std::move(piece));
        }
    }
    return lines;
}

// Lines before the last count by baseline distance and the last by its real extent: three lines
// with skip 20, ascent 15 and descent 4 make 20 + 20 + 19 = 59.
float TextPainter::Height(const std::vector<Line>& lines) {
    float totalHeight = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        totalHeight += i + 1 < lines.size() ? line.lineSkip : line.ascent + line.descent;
    }
    return totalHeight;
}

Vector2 TextPainter::Measure(const TextBlock& block) {
    if (!block.runs || block.runs->empty()) {
        return Vector2::zero();
    }
    const std::vector<Line> lines = Layout(block);
    float widest = 0.0f;
    for (const Line& line : lines) {
        // Spaces that end a line are not drawn, so they cannot overflow.
        float width = line.width;
        if (!line.pieces.empty() && line.pieces.back().run->kind != TextRun::Kind::Sprite) {
            const Piece& last = line.pieces.back();
            // Takes off just the trailing spaces: a last piece of 45 that trims to 40 narrows the
            // line by 5.
            width -= last.width - TrimmedWidth(_texts, last.text, last.look, last.width);
        }
        widest = std::max(widest, width);
    }
    return {widest, Height(lines)};
}

void TextPainter::Draw(const TextBlock& block) {
    if (!block.runs || block.runs->empty()) {
        return;
    }
    const std::vector<Line> lines = Layout(block);
    const float totalHeight = Height(lines);
    const int row = Row(block.alignment);
    // Negative when the text is taller than the box. Top-aligned text then overflows downwards,
    // middle text both ways and bottom text upwards.
    const float slack = block.box.height - totalHeight;
    // With the box top at 100 and a slack of 20, the text starts at 100, 90 or 80 for the three
    // rows.
    float top = block.box.yMax() - (row == 0 ? 0.0f : row == 1 ? slack * 0.5f : slack);
    for (const Line& line : lines) {
        const int column = Column(block.alignment);
        const float spare = block.box.width - line.width;
        const float x = block.box.xMin() + (column == 0 ? 0.0f : column == 1 ? spare * 0.5f : spare);
        // Starting on whole pixels keeps the glyph textures from being blurred by sampling between
        // pixels. Piece widths are whole numbers too, so later pieces in the line stay aligned.
        DrawLine(block, line, std::round(x), std::round(top - line.ascent));
        // The same step that Height adds up, so the last line ends where the slack calculation
        // assumed.
        top -= line.lineSkip;
    }
}

void TextPainter::DrawLine(const TextBlock& block, const Line& line, float x, float baselineY) {
    for (const Piece& piece : line.pieces) {
        const TextRun& run = *piece.run;
        Color color = run.hasColor ? run.color : block.color;
        // A run's own alpha is multiplied by the block's, so 0.5 in a block faded to 0.5 is drawn
        // at 0.25.
        color.a = run.hasColor ? run.color.a * block.color.a : block.color.a;
        if (run.kind == TextRun::Kind::Sprite) {
            const Sprite* sprite = block.sprites ? block.sprites->Resolve(run) : nullptr;
            if (sprite) {
                const Rect square(x, baselineY, piece.width, piece.width);
                // Inline sprites keep their own colours; only the text's fade applies.
                _sprites.DrawRect(*sprite, square, Color(1.0f, 1.0f, 1.0f, block.color.a));
            }
        } else if (const LoadedTexture* texture = _texts.Get(piece.look, piece.text)) {
            // The texture hangs from the ascent line, which puts its baseline on the shared one
            // whatever the font size; the rest of its height falls below.
            const float top = baselineY + piece.metrics.ascent;
            _batch.SetTexture(texture->texture);
            _batch.AddTexturedRect(Rect(x, top - texture->size.y, texture->size.x, texture->size.y),
                                   Rect(0.0f, 0.0f, 1.0f, 1.0f), color);
        }
        // Advances even if nothing was drawn, so an unresolved sprite leaves a gap of its width
        // and the text after it does not shift.
        x += piece.width;
    }
}

} // namespace Engine::Sdl
