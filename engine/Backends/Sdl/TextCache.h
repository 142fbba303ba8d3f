#pragma once
// Text drawn with SDL2_ttf. Each distinct (font, pixel size, style, string) is measured and
// rendered once, in white, into a texture that is tinted per draw; so a colour fade costs no
// new texture.
// Strings that change every frame (timers, counters) would pile up, so a texture not drawn
// for a few seconds of frames is released.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Backends/Sdl/TextureCache.h"

namespace Engine::Sdl {

struct TextLook {
    /// A font file; empty for the system's DejaVu Sans.
    std::string fontPath;
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

/// Pixels of one font at one size.
struct FontMetrics {
    /// From the top of a rendered line to its baseline.
    float ascent = 0.0f;
    /// Height of a rendered line.
    float height = 0.0f;
    /// Distance between baselines of consecutive lines.
    float lineSkip = 0.0f;
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The white texture of one line of text; nullptr for an empty string or a missing font.
    const LoadedTexture* Get(const TextLook& look, const std::string& text);
    /// Pixels the line takes (width, line height); zero without a font.
    Vector2 Measure(const TextLook& look, const std::string& text);
    /// Zero without a font.
    FontMetrics Metrics(const TextLook& look);
    /// Releases the textures not drawn for a while; call once per frame.
    void EndFrame();

  private:
    using FontKey = std::tuple<std::string, int, int>;
    using TextKey = std::tuple<std::string, int, int, std::string>;
    struct CachedText {
        float width = 0.0f;
        /// Rendered on first draw: most measured strings (words tried for wrapping) are drawn too,
        /// but measuring alone must not cost a texture.
        bool rendered = false;
        LoadedTexture loaded;
        std::int64_t lastUsedFrame = 0;
    };

    TTF_Font* Font(const TextLook& look);
    /// The cache entry of the string (created, measured, marked used); nullptr for an empty
    /// string or a missing font. `font` is set either way.
    CachedText* Entry(const TextLook& look, const std::string& text, TTF_Font*& font);

    SDL_Renderer* _renderer = nullptr;
    std::map<FontKey, TTF_Font*> _fonts;
    std::map<TextKey, CachedText> _texts;
    std::int64_t _frame = 0;
};

} // namespace Engine::Sdl
