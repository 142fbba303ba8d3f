/*
 * Loads images on first request and keeps them by the path they were asked for with. Ordinary
 * images load once; SVG files are rasterised for the current raster scale and made again when that
 * scale has drifted far enough. SetRasterScale only records the scale, and the next Get of each
 * picture compares it and reloads if needed. Whatever the raster, an SVG reports its document
 * size, so callers can turn pixel rects into texture coordinates without knowing the scale.
 */
#include "engine/Backends/Sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL_image.h>

#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"

namespace Engine::Sdl {

namespace {

// Tolerated drift in either direction: a raster made at scale 1 serves from 0.8 to 1.25, so a
// slowly changing scale does not reload pictures every frame.
constexpr float kRescaleRatio = 1.25f;
// A raster larger than this on a side would be a fault of the file, not a picture to draw.
constexpr float kMaxRasterSide = 4096.0f;

std::string Resolve(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::path(path).is_absolute() || fs::exists(path, error)) {
        return path;
    }
    return (fs::path(Application::dataPath()) / path).string();
}

bool IsSvg(const std::string& path) {
    std::string suffix = std::filesystem::path(path).extension().string();
    // The character is taken as unsigned because tolower is undefined for negative values.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix == ".svg";
}

Vector2 SizeOf(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// SDL_image reads an SVG at its document size or at a size asked for; the document size is
// read first, so sprite rectangles keep measuring in document pixels at any raster scale.
SDL_Surface* ReadSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    // SDL_image leaves the stream open after this call, so it is closed here on success and
    // failure alike.
    SDL_RWclose(file);
    return surface;
}

void Free(LoadedTexture& loaded) {
    if (loaded.texture) {
        SDL_DestroyTexture(loaded.texture);
        loaded.texture = nullptr;
    }
}

} // namespace

// The renderer must still exist at this point, because the textures belong to it.
TextureCache::~TextureCache() {
    for (auto& [path, loaded] : _textures) {
        Free(loaded);
    }
}

void TextureCache::SetRasterScale(float scale) {
    // Zero, negative and non-finite scales are ignored and the previous one stays, since Stale
    // divides by the scale.
    if (std::isfinite(scale) && scale > 0.0f) {
        _rasterScale = std::min(scale, 8.0f);
    }
}

bool TextureCache::Stale(const LoadedTexture& loaded) const {
    if (!loaded.vector || !loaded.texture) {
        return false;
    }
    // The larger scale is divided by the smaller, so the ratio is at least 1 whether the picture
    // has grown or shrunk.
    const float ratio = loaded.rasterScale > _rasterScale ? loaded.rasterScale / _rasterScale
                                                          : _rasterScale / loaded.rasterScale;
    return ratio > kRescaleRatio;
}

const LoadedTexture& TextureCache::Get(const std::string& path) {
    auto found = _textures.find(path);
    if (found == _textures.end()) {
        // A failed load is stored as well. Stale is false without a texture, so the file is
        // neither read nor logged again.
        found = _textures.emplace(path, Load(path)).first;
    } else if (Stale(found->second)) {
        // Destroys the old texture, so a raw texture pointer kept from an earlier Get is invalid
        // after a reload.
        Free(found->second);
        found->second = Load(path);
    }
    return found->second;
}

LoadedTexture TextureCache::Load(const std::string& path) const {
    const std::string resolved = Resolve(path);
    if (IsSvg(path)) {
        return LoadVector(path, resolved);
    }
    SDL_Texture* texture = IMG_LoadTexture(_renderer, resolved.c_str());
    if (!texture) {
        Log::Warning("The image " + path + " could not be loaded: " + IMG_GetError());
        return {};
    }
    return {texture, SizeOf(texture)};
}

LoadedTexture TextureCache::LoadVector(const std::string& path, const std::string& resolved) const {
    SDL_Surface* natural = ReadSvg(resolved, 0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        Log::Warning("The image " + path + " could not be loaded: " + IMG_GetError());
        if (natural) {
            SDL_FreeSurface(natural);
        }
        return {};
    }
    const Vector2 documentSize{static_cast<float>(natural->w), static_cast<float>(natural->h)};
    SDL_Surface* surface = natural;
    if (std::fabs(_rasterScale - 1.0f) > 0.01f) {
        const float side = std::max(documentSize.x, documentSize.y) * _rasterScale;
        // Lowers the scale so the longer side ends at the limit: 1000x500 at scale 8 would be 8000
        // wide, so the scale becomes 4.096 and the raster 4096x2048.
        const float scale = side > kMaxRasterSide ? _rasterScale * kMaxRasterSide / side : _rasterScale;
        // The lower limit of 1 matters for thin pictures: a side of 1 at scale 0.25 rounds to 0,
        // which is not a size to rasterise at.
        SDL_Surface* scaled = ReadSvg(resolved, std::max(1, static_cast<int>(std::lround(documentSize.x * scale))),
                                      std::max(1, static_cast<int>(std::lround(documentSize.y * scale))));
        // If the second read fails, the document-size raster is still there and is used instead.
        if (scaled) {
            SDL_FreeSurface(natural);
            surface = scaled;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("The image " + path + " could not be made a texture: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Records the requested scale and not the lowered one. With 4.096 stored against a request of
    // 8, the picture would look stale on each Get and be rasterised again every time.
    return {texture, documentSize, _rasterScale, true};
}

} // namespace Engine::Sdl
