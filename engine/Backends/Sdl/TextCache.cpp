/*
 * Opens fonts and turns strings into white textures on demand, keeping both in maps keyed by
 * everything that changes their look. Get and Measure share Entry, which finds or creates a
 * string's record and marks it as used in the current frame. Measuring fills in only the width,
 * and the texture waits for the first Get. EndFrame advances the frame counter and drops strings
 * that have gone unused, while fonts stay open until the cache is destroyed.
 */
#include "engine/Backends/Sdl/TextCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"

namespace Engine::Sdl {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// About five seconds at 60 frames per second.
constexpr std::int64_t kUnusedFramesBeforeRelease = 300;
constexpr int kMaximumPixelSize = 512;

// A relative path is tried against the working directory first and then placed under the data
// path, without checking that it exists there; a wrong path shows up when the font is opened. The
// error code overload keeps the existence test from throwing.
std::string ResolveFont(const TextLook& look) {
    if (look.fontPath.empty()) {
        return look.bold ? kBoldFont : kRegularFont;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::path(look.fontPath).is_absolute() || fs::exists(look.fontPath, error)) {
        return look.fontPath;
    }
    return (fs::path(Application::dataPath()) / look.fontPath).string();
}

int StyleBits(const TextLook& look) {
    // The default font has a bold file of its own; other fonts are emboldened by SDL_ttf.
    const bool synthesiseBold = look.bold && !look.fontPath.empty();
    return (synthesiseBold ? TTF_STYLE_BOLD : 0) | (look.italic ? TTF_STYLE_ITALIC : 0) |
           (look.underline ? TTF_STYLE_UNDERLINE : 0) | (look.strikethrough ? TTF_STYLE_STRIKETHROUGH : 0);
}

// The key tells regular from bold even where the style bits cannot (the default font's files).
int StyleKey(const TextLook& look) {
    // Bold text in the default font has no bold style bit, so without 0x100 it would share a key
    // with regular text and get whichever file was opened first.
    return StyleBits(look) | (look.bold ? 0x100 : 0);
}

} // namespace

// Must run while the renderer and SDL_ttf are still alive, since the textures belong to the one
// and the fonts to the other.
TextCache::~TextCache() {
    for (auto& [key, cached] : _texts) {
        if (cached.loaded.texture) {
            SDL_DestroyTexture(cached.loaded.texture);
        }
    }
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

// Before SDL_ttf is initialised nothing is stored, so a later call can still succeed.
TTF_Font* TextCache::Font(const TextLook& look) {
    if (TTF_WasInit() == 0) {
        return nullptr;
    }
    // Entry clamps the same way when it builds its key, so sizes 512 and 600 share one font and
    // one set of strings.
    const int size = std::clamp(look.pixelSize, 1, kMaximumPixelSize);
    const FontKey key{look.fontPath, size, StyleKey(look)};
    auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second;
    }
    const std::string path = ResolveFont(look);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Log::Warning("The font " + path + " could not be opened: " + TTF_GetError());
    } else {
        TTF_SetFontStyle(font, StyleBits(look));
    }
    // A null font is stored too, so a missing file is tried and logged once per key rather than on
    // every call.
    _fonts.emplace(key, font);
    return font;
}

TextCache::CachedText* TextCache::Entry(const TextLook& look, const std::string& text, TTF_Font*& font) {
    // The font is looked up before the empty string is turned away, because Measure still needs it
    // for the line height.
    font = Font(look);
    if (!font || text.empty()) {
        return nullptr;
    }
    const TextKey key{look.fontPath, std::clamp(look.pixelSize, 1, kMaximumPixelSize), StyleKey(look), text};
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        CachedText cached;
        int width = 0;
        int height = 0;
        // If measuring fails, the width stays 0 and is kept with the entry.
        if (TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) {
            cached.width = static_cast<float>(width);
        }
        found = _texts.emplace(key, cached).first;
    }
    // Measuring counts as use, so a string that is laid out every frame keeps its texture.
    found->second.lastUsedFrame = _frame;
    // Map nodes do not move on insertion, so the pointer holds until EndFrame erases the entry.
    return &found->second;
}

const LoadedTexture* TextCache::Get(const TextLook& look, const std::string& text) {
    TTF_Font* font = nullptr;
    CachedText* cached = Entry(look, text, font);
    if (!cached) {
        return nullptr;
    }
    if (!cached->rendered) {
        // Set before the attempt, so a string that fails to render is not tried again while its
        // entry lives.
        cached->rendered = true;
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            cached->loaded.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            cached->loaded.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            SDL_FreeSurface(surface);
        }
    }
    return cached->loaded.texture ? &cached->loaded : nullptr;
}

Vector2 TextCache::Measure(const TextLook& look, const std::string& text) {
    TTF_Font* font = nullptr;
    const CachedText* cached = Entry(look, text, font);
    if (!font) {
        return Vector2::zero();
    }
    // An empty string has no entry but still gets the font's height with width 0.
    return {cached ? cached->width : 0.0f, static_cast<float>(TTF_FontHeight(font))};
}

FontMetrics TextCache::Metrics(const TextLook& look) {
    TTF_Font* font = Font(look);
    if (!font) {
        return {};
    }
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

void TextCache::EndFrame() {
    ++_frame;
    for (auto it = _texts.begin(); it != _texts.end();) {
        // A string last used in frame 10 survives while the counter is at most 310 and goes when
        // it reaches 311.
        if (_frame - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
            if (it->second.loaded.texture) {
                SDL_DestroyTexture(it->second.loaded.texture);
            }
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::Sdl
