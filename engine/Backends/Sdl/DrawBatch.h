#pragma once
// Collects triangles for SDL_RenderGeometry and sends them whenever the texture changes, so
// that shapes, lines and sprites keep the drawing order they were added in while runs of the
// same texture go out in one call.
//
// Points are engine screen coordinates: pixels from the bottom-left corner, y up. The batch
// turns them into SDL's top-left, y-down pixels; this is the one place that conversion is made.
#include <vector>

#include <SDL.h>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace Engine::Sdl {

struct StripPoint {
    Vector2 position;
    float width = 1.0f;
    Color color;
};

class DrawBatch {
  public:
    explicit DrawBatch(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// Height of the picture in pixels, for the y flip; set at the start of every frame.
    void SetPictureHeight(float height) { _pictureHeight = height; }
    /// SDL pixels (top-left, y down) of an engine screen point.
    Vector2 ToSdl(Vector2 screenPoint) const { return {screenPoint.x, _pictureHeight - screenPoint.y}; }

    /// Following shapes are textured with `texture` (nullptr for plain colour).
    void SetTexture(SDL_Texture* texture);
    /// Additive blending for the following shapes (particles with an additive material).
    void SetAdditive(bool additive);

    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    /// A textured triangle: uv of each point in 0..1 with v down (SDL's).
    void AddTriangle(const Vector2 (&points)[3], Color color, const Vector2 (&uv)[3]);
    /// Corners in order around the quad; uv of the same corners (ignored without a texture).
    void AddQuad(const Vector2 (&corners)[4], Color color, const Vector2 (&uv)[4]);
    void AddQuad(const Vector2 (&corners)[4], Color color);
    void AddRect(const Rect& rect, Color color);
    /// A textured rectangle; uvRect in texture coordinates 0..1 with v down (SDL's).
    void AddTexturedRect(const Rect& rect, const Rect& uvRect, Color color);
    /// A filled disc approximated by a fan fine enough that its edge stays within half a pixel.
    void AddDisc(Vector2 centre, float radius, Color color);
    /// A polyline drawn as one strip with each point's width (pixels) and colour: flat ends,
    /// mitred joins (a sharp corner's mitre is capped at twice the width). Points that repeat
    /// the one before are skipped; fewer than two distinct points draw nothing.
    void AddStrip(const std::vector<StripPoint>& points);

    /// Sends what was collected.
    void Flush();

  private:
    void AddVertex(Vector2 screenPoint, Color color, Vector2 uv);
    void AddIndices(std::initializer_list<int> offsets);

    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    bool _additive = false;
    float _pictureHeight = 0.0f;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine::Sdl
