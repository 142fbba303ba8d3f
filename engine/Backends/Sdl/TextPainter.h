#pragma once
// Lays out rich-text runs in a screen box and draws them: lines break at line feeds and, when
// wrapping, between words that no longer fit; runs of different sizes in one line share a
// baseline; inline sprites stand as squares of the run's font size. The block is aligned in
// its box by its TextAnchor; text taller than the box overflows it (as UI text does by default).
#include <string>
#include <vector>

#include "engine/Backends/Sdl/DrawBatch.h"
#include "engine/Backends/Sdl/TextCache.h"
#include "engine/Backends/Sdl/TextureCache.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/Rendering/TextAnchor.h"
#include "engine/Rendering/TextRun.h"

namespace Engine::Sdl {

class SpritePainter;

struct TextBlock {
    const std::vector<TextRun>* runs = nullptr;
    /// Screen pixels (bottom-left origin, y up).
    Rect box;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Screen pixels per unit of a run's font size.
    float pixelsPerFontUnit = 1.0f;
    /// Colour of runs without a colour of their own; its alpha fades every run.
    Color color = Color::white();
    /// Font file; empty for the default font.
    std::string fontPath;
    bool wrap = true;
    /// Every run bold or italic, whatever its own tags say.
    bool bold = false;
    bool italic = false;
    /// Where sprite runs find their sprites; may be null.
    const SpriteAsset* sprites = nullptr;
};

class TextPainter {
  public:
    TextPainter(DrawBatch& batch, TextCache& texts, SpritePainter& sprites)
        : _batch(batch), _texts(texts), _sprites(sprites) {}

    void Draw(const TextBlock& block);
    /// The size the block's text takes when laid out in its box (the widest line, the height of
    /// all lines), in screen pixels: more than the box where the text overflows it.
    Vector2 Measure(const TextBlock& block);

  private:
    struct Piece {
        const TextRun* run = nullptr;
        std::string text;
        TextLook look;
        float width = 0.0f;
        FontMetrics metrics;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineSkip = 0.0f;
    };

    std::vector<Line> Layout(const TextBlock& block);
    static float Height(const std::vector<Line>& lines);
    Piece MakePiece(const TextBlock& block, const TextRun& run, std::string text);
    void DrawLine(const TextBlock& block, const Line& line, float x, float baselineY);

    DrawBatch& _batch;
    TextCache& _texts;
    SpritePainter& _sprites;
};

} // namespace Engine::Sdl
