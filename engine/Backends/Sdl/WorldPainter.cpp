/*
 * Projects world renderers, one at a time, through a camera and hands the screen shapes to the
 * batch, the sprite painter or the text painter. Draw wraps the camera in a Projection for the
 * length of the call, sets the batch's blending and picks a path by the renderer's actual type.
 * Sprites and text boxes go through Projection::Quad, lines and trails share DrawPolyline, and
 * particles are placed singly in screen space. The painter itself remembers nothing from one call
 * to the next.
 */
#include "engine/Backends/Sdl/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Objects/Transform.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/TextMeshRenderer.h"
#include "engine/Rendering/TrailRenderer.h"

namespace Engine::Sdl {

namespace {

// A projected quad smaller than this share of the same quad facing the camera counts as edge-on.
constexpr float kEdgeOnAreaShare = 0.05f;

// Adds the cross products of neighbouring corners and halves the sum. The absolute value makes the
// winding irrelevant, so a mirrored quad keeps its area. Corners (0,0), (4,0), (4,3), (0,3) add up
// to 0 + 12 + 12 + 0 = 24, an area of 12.
float QuadArea(const Vector2 (&corners)[4]) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Gives the corners bottom-left, bottom-right, top-right, top-left of a box turned about its
// centre. The angle is negated because sine and cosine count counter-clockwise with y upwards: at
// 90 degrees clockwise, across points along (0, -1), so the box's right side ends up at the
// bottom.
void CentredCorners(Vector2 centre, Vector2 size, float clockwiseDegrees, Vector2 (&corners)[4]) {
    const float radians = -clockwiseDegrees * Mathf::Deg2Rad;
    const Vector2 across = Vector2(std::cos(radians), std::sin(radians)) * (0.5f * size.x);
    const Vector2 up = Vector2::Perpendicular(Vector2(std::cos(radians), std::sin(radians))) * (0.5f * size.y);
    corners[0] = centre - across - up;
    corners[1] = centre + across - up;
    corners[2] = centre + across + up;
    corners[3] = centre - across + up;
}

} // namespace

// One camera's view during a Draw call. It refers to the camera without owning it, so it must not
// outlive it, and it fetches the right direction once because PixelsPerUnit needs it for every
// point.
struct WorldPainter::Projection {
    const Camera& camera;
    Vector3 cameraRight;

    explicit Projection(const Camera& viewer) : camera(viewer), cameraRight(viewer.transform().right()) {}

    /// False for a point behind the near plane.
    bool ToScreen(Vector3 world, Vector2& screen) const {
        const Vector3 point = camera.WorldToScreenPoint(world);
        // Written even when the answer is false, so callers may use it only after a true result.
        screen = {point.x, point.y};
        return point.z >= camera.nearClipPlane() && std::isfinite(point.x) && std::isfinite(point.y);
    }

    /// Pixels that one world unit across the view spans at `world`.
    float PixelsPerUnit(Vector3 world) const {
        Vector2 a;
        Vector2 b;
        // A step along the camera's right keeps the depth, so the distance between the two
        // projections is the scale at that depth: points landing at (100, 50) and (148, 50) mean
        // 48 pixels per unit. The 0 returned above tells callers that no scale could be found.
        if (!ToScreen(world, a) || !ToScreen(world + cameraRight, b)) {
            return 0.0f;
        }
        return (b - a).magnitude();
    }

    /// The screen quad (bottom-left, bottom-right, top-right, top-left) of a flat box whose
    /// world corners come bottom-left, top-left, top-right, bottom-right; a box seen edge-on
    /// turns to face the camera. False when it cannot be seen.
    bool Quad(const std::array<Vector3, 4>& world, Vector2 worldSize, Vector2 (&screen)[4]) const {
        // World corners 1 and 3 change places to give the screen order.
        const int order[4]{0, 3, 2, 1};
        bool inFront = true;
        for (int i = 0; i < 4; ++i) {
            inFront = ToScreen(world[static_cast<std::size_t>(order[i])], screen[i]) && inFront;
        }
        // Opposite corners of a flat box have its centre midway between them.
        const Vector3 centre = (world[0] + world[2]) * 0.5f;
        const float pixelsPerUnit = PixelsPerUnit(centre);
        const Vector2 facingSize = worldSize * pixelsPerUnit;
        // A 2 x 1 box at 50 pixels per unit would cover 100 * 50 = 5000 square pixels face on, so
        // below 250 it counts as edge-on. A box with a corner behind the near plane also takes the
        // facing route, provided its centre can be seen.
        if (inFront && QuadArea(screen) >= kEdgeOnAreaShare * facingSize.x * facingSize.y) {
            return true;
        }
        Vector2 middle;
        if (!ToScreen(centre, middle) || !(pixelsPerUnit > 0.0f)) {
            return false;
        }
        CentredCorners(middle, facingSize, 0.0f, screen);
        return true;
    }
};

void WorldPainter::Draw(const Camera& camera, const Renderer& renderer) {
    const Projection view(camera);
    _batch.SetAdditive(renderer.blendMode() == BlendMode::Additive);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        DrawSprite(view, *sprite);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        DrawLine(view, *line);
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
        DrawTrail(view, *trail);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer)) {
        DrawParticles(view, *particles);
    } else if (const auto* text = dynamic_cast<const TextMeshRenderer*>(&renderer)) {
        DrawText(view, *text);
    }
    // Other users of the same batch, such as UiPainter, do not set the blending themselves and
    // would otherwise inherit it.
    _batch.SetAdditive(false);
}

void WorldPainter::DrawSprite(const Projection& view, const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite().TryGet();
    if (!sprite) {
        return;
    }
    std::array<Vector3, 4> corners = renderer.WorldCorners();
    Vector2 localSize = renderer.size();
    if (localSize.x <= 0.0f || localSize.y <= 0.0f) {
        // An image sprite that covers its whole file learns its size from the file.
        localSize = _sprites.PixelSize(*sprite) / sprite->pixelsPerUnit();
        // The pivot is a share of the size and lies on the object's origin: a 2 x 4 sprite with
        // pivot (0.5, 0) runs from (-1, 0) to (1, 4).
        const Vector2 min = -Vector2::Scale(sprite->pivot(), localSize);
        const Vector2 max = min + localSize;
        const Transform& t = renderer.transform();
        // Listed bottom-left, top-left, top-right, bottom-right, the order Quad expects.
        corners = {t.TransformPoint({min.x, min.y, 0.0f}), t.TransformPoint({min.x, max.y, 0.0f}),
                   t.TransformPoint({max.x, max.y, 0.0f}), t.TransformPoint({max.x, min.y, 0.0f})};
    }
    const Vector3 scale = renderer.transform().lossyScale();
    // A negative scale just mirrors. Kept negative on one axis, the size would turn Quad's area
    // limit negative and let edge-on boxes through.
    const Vector2 worldSize(std::fabs(localSize.x * scale.x), std::fabs(localSize.y * scale.y));
    Vector2 screen[4];
    if (view.Quad(corners, worldSize, screen)) {
        _sprites.Draw(*sprite, screen, renderer.drawColor(), renderer.flipX(), renderer.flipY());
    }
}

void WorldPainter::DrawPolyline(const Projection& view, const std::vector<Vector3>& points,
                                const std::function<float(float)>& widthAt,
                                const std::function<Color(float)>& colorAt) {
    // Distance travelled up to each point, so t is a share of the length and not of the point
    // count: points at 0, 1 and 4 units get t 0, 0.25 and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    const float length = along.empty() ? 0.0f : along.back();
    _batch.SetTexture(nullptr);
    std::vector<StripPoint> strip;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points that all coincide have no length to divide by and take the values at t = 0.
        const float t = length > 0.0f ? along[i] / length : 0.0f;
        Vector2 screen;
        if (!view.ToScreen(points[i], screen)) {
            // The part behind the camera is left out; what lies on either side stays.
            _batch.AddStrip(strip);
            // Starting afresh keeps the parts on either side of the gap from being joined. The
            // hidden stretch still counts in t, so widths and colours stay put on the line as the
            // camera moves.
            strip.clear();
            continue;
        }
        // The scale is taken at each point, so a line running away from a perspective camera
        // narrows.
        strip.push_back({screen, widthAt(t) * view.PixelsPerUnit(points[i]), colorAt(t)});
    }
    // The last visible run has no hidden point after it to send it off.
    _batch.AddStrip(strip);
}

void WorldPainter::DrawLine(const Projection& view, const LineRenderer& renderer) {
    std::vector<Vector3> points = renderer.WorldPositions();
    if (renderer.loop() && points.size() > 2) {
        // Repeating the first point draws the closing edge and counts it in the length. With two
        // points that edge would merely retrace the line.
        points.push_back(points.front());
    }
    DrawPolyline(
        view, points, [&](float t) { return renderer.WidthAt(t); }, [&](float t) { return renderer.ColorAt(t); });
}

void WorldPainter::DrawTrail(const Projection& view, const TrailRenderer& renderer) {
    // Points come oldest first; the trail's start is its head, at the object.
    std::vector<Vector3> points = renderer.WorldPositions();
    // Without this turn, startWidth and startColor would land on the tail.
    std::reverse(points.begin(), points.end());
    const Color tint = renderer.materialColor();
    DrawPolyline(
        view, points, [&](float t) { return Mathf::Lerp(renderer.startWidth(), renderer.endWidth(), t); },
        [&](float t) { return Color::Lerp(renderer.startColor(), renderer.endColor(), t) * tint; });
}

void WorldPainter::DrawParticles(const Projection& view, const ParticleSystem& system) {
    const Sprite* sprite = system.sprite().TryGet();
    const Color tint = system.materialColor();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Vector3 world = system.WorldPosition(particle);
        Vector2 centre;
        if (!view.ToScreen(world, centre)) {
            continue;
        }
        const float pixels = particle.size * view.PixelsPerUnit(world);
        // Written as a negation so that NaN is dropped along with zero and negative sizes.
        if (!(pixels > 0.0f)) {
            continue;
        }
        const Color color = particle.color * tint;
        if (!sprite) {
            _batch.SetTexture(nullptr);
            // Half the size as radius makes the disc as wide as the sprite quad below.
            _batch.AddDisc(centre, 0.5f * pixels, color);
            continue;
        }
        Vector2 corners[4];
        // Built on the screen, not in the world, so a particle faces the camera and needs no
        // edge-on test.
        CentredCorners(centre, {pixels, pixels}, particle.rotation, corners);
        _sprites.Draw(*sprite, corners, sprite->isShape() ? color * sprite->shapeColor() : color);
    }
}

void WorldPainter::DrawText(const Projection& view, const TextMeshRenderer& renderer) {
    const Vector3 scale = renderer.transform().lossyScale();
    const Vector2 worldSize(std::fabs(renderer.rectSize().x * scale.x), std::fabs(renderer.rectSize().y * scale.y));
    Vector2 screen[4];
    if (!view.Quad(renderer.WorldCorners(), worldSize, screen)) {
        return;
    }
    // The layout box is upright, so it becomes the bounds of the projected quad. Letter size does
    // not come from this box but from the scale at the object's position, worked out below.
    Vector2 min = screen[0];
    Vector2 max = screen[0];
    for (const Vector2& corner : screen) {
        min = Vector2::Min(min, corner);
        max = Vector2::Max(max, corner);
    }
    const Vector3 centre = renderer.transform().position();
    // Letters follow the vertical scale alone; the horizontal one just changes the box. At 40
    // pixels per unit and a y scale of 0.5, one local unit of text height is 20 pixels.
    const float pixelsPerUnit = view.PixelsPerUnit(centre) * std::fabs(scale.y);
    TextBlock block;
    block.runs = &renderer.runs();
    block.box = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    block.alignment = renderer.alignment();
    block.pixelsPerFontUnit = pixelsPerUnit / TextMeshRenderer::kPointsPerUnit;
    block.color = renderer.drawColor();
    if (const Font* font = renderer.font().TryGet()) {
        block.fontPath = font->path();
    }
    block.sprites = renderer.spriteAsset().TryGet();
    _texts.Draw(block);
}

} // namespace Engine::Sdl
