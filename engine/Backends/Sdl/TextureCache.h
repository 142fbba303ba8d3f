#pragma once
// Image files loaded once into textures, by path. A file that cannot be read is reported once
// and then drawn as absent (nothing), instead of being retried every frame.
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/Math/Vector2.h"

namespace Engine::Sdl {

struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    /// Pixels.
    Vector2 size;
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

  private:
    LoadedTexture Load(const std::string& path) const;

    SDL_Renderer* _renderer = nullptr;
    std::unordered_map<std::string, LoadedTexture> _textures;
};

} // namespace Engine::Sdl
