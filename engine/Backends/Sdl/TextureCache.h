#pragma once
// Image files loaded once into textures, by path. PNG files are read as they are. SVG files are
// rasterised at the size they are drawn: their document size counts in pixels of the default
// 540 x 960 window, multiplied by the raster scale (the picture's size against that window), so
// an image drawn on a bigger picture stays sharp. A file that cannot be read is reported once and
// then drawn as absent (nothing), instead of being retried every frame; content names only images
// that exist (the content reader checks), so this is a fault of the file itself.
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/Math/Vector2.h"

namespace Engine::Sdl {

struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    /// The image's own size in pixels (an SVG's document size, whatever its raster scale), the
    /// space that sprite rectangles are measured in.
    Vector2 size;
    /// The scale an SVG was rasterised at; 1 for other images.
    float rasterScale = 1.0f;
    bool vector = false;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of the image at `path` (absolute, relative to the working folder, or
    /// relative to the content folder); texture nullptr when it cannot be loaded.
    const LoadedTexture& Get(const std::string& path);

    /// Raster pixels per document pixel for SVG images. An SVG loaded at a scale that differs
    /// from this by more than a quarter is rasterised again on its next use (a resized window).
    void SetRasterScale(float scale);

  private:
    LoadedTexture Load(const std::string& path) const;
    LoadedTexture LoadVector(const std::string& path, const std::string& resolved) const;
    bool Stale(const LoadedTexture& loaded) const;

    SDL_Renderer* _renderer = nullptr;
    float _rasterScale = 1.0f;
    std::unordered_map<std::string, LoadedTexture> _textures;
};

} // namespace Engine::Sdl
