#include "engine/Backends/Sdl/TextureCache.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"

namespace Engine::Sdl {

namespace {

std::string Resolve(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::path(path).is_absolute() || fs::exists(path, error)) {
        return path;
    }
    return (fs::path(Application::dataPath()) / path).string();
}

} // namespace

TextureCache::~TextureCache() {
    for (auto& [path, loaded] : _textures) {
        if (loaded.texture) {
            SDL_DestroyTexture(loaded.texture);
        }
    }
}

const LoadedTexture& TextureCache::Get(const std::string& path) {
    auto found = _textures.find(path);
    if (found == _textures.end()) {
        found = _textures.emplace(path, Load(path)).first;
    }
    return found->second;
}

LoadedTexture TextureCache::Load(const std::string& path) const {
    const std::string resolved = Resolve(path);
    SDL_Texture* texture = IMG_LoadTexture(_renderer, resolved.c_str());
    if (!texture) {
        Log::Warning("The image " + path + " could not be loaded: " + IMG_GetError());
        return {};
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {texture, {static_cast<float>(width), static_cast<float>(height)}};
}

} // namespace Engine::Sdl
