#pragma once
// Draws the world as one camera sees it, in the render queue's order: sprites, lines, trails,
// particles and world text, each projected with the camera's own WorldToScreenPoint so that
// what is drawn is where picking finds it. Sizes given in world units (line widths, particle
// sizes, font sizes) become pixels by how many pixels one unit across the camera's view spans
// at that point, which serves orthographic and perspective cameras alike.
//
// A flat renderer (sprite, text box) seen edge-on, as a sprite in its object's XY plane is by a
// camera looking straight down, would vanish; it is drawn facing the camera instead, at its
// projected centre and its size in world units.
#include <functional>

#include "engine/Backends/Sdl/DrawBatch.h"
#include "engine/Backends/Sdl/SpritePainter.h"
#include "engine/Backends/Sdl/TextPainter.h"
#include "engine/Rendering/Camera.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextMeshRenderer;
class TrailRenderer;
} // namespace Engine

namespace Engine::Sdl {

class WorldPainter {
  public:
    WorldPainter(DrawBatch& batch, SpritePainter& sprites, TextPainter& texts)
        : _batch(batch), _sprites(sprites), _texts(texts) {}

    /// Draws one renderer as `camera` sees it; renderers of other kinds are skipped.
    void Draw(const Camera& camera, const Renderer& renderer);

  private:
    struct Projection;

    void DrawSprite(const Projection& view, const SpriteRenderer& renderer);
    void DrawLine(const Projection& view, const LineRenderer& renderer);
    void DrawTrail(const Projection& view, const TrailRenderer& renderer);
    void DrawParticles(const Projection& view, const ParticleSystem& system);
    void DrawText(const Projection& view, const TextMeshRenderer& renderer);
    /// Points with their world width (at t along the polyline) and colour, as strips of the
    /// parts in front of the camera.
    void DrawPolyline(const Projection& view, const std::vector<Vector3>& points,
                      const std::function<float(float)>& widthAt, const std::function<Color(float)>& colorAt);

    DrawBatch& _batch;
    SpritePainter& _sprites;
    TextPainter& _texts;
};

} // namespace Engine::Sdl
