/*
 * Gathers shapes into one vertex list and one index list and hands both to SDL in Flush. Each
 * shape appends vertices, converted to SDL's coordinates on the way in, and indices that count
 * from the vertices already present. A change of texture or blending flushes first, since a batch
 * is drawn with a single state. The picture height must therefore be set before shapes are added,
 * and the last shapes are drawn only when Flush is called.
 */
#include "engine/Backends/Sdl/DrawBatch.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

namespace {

Uint8 ToByte(float channel) {
    // Clamping keeps out-of-range channels from wrapping in the cast; 0.5 becomes 127.5 and rounds
    // to 128.
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Segments so that the chord's distance from the arc stays under half a pixel.
int DiscSegments(float radius) {
    constexpr int kMinimum = 8;
    constexpr int kMaximum = 128;
    if (radius <= 1.0f) {
        return kMinimum;
    }
    // A chord over the angle step lies radius * (1 - cos(step / 2)) inside the arc; setting that
    // to 0.5 and solving gives this line. For radius 50 the step is about 0.283, which makes 23
    // segments.
    const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.5f / radius));
    const int segments = static_cast<int>(std::ceil(2.0f * Mathf::PI / std::max(step, 1e-3f)));
    return std::clamp(segments, kMinimum, kMaximum);
}

// Half-width offset at point i, along the bisector of the two segments that meet there.
Vector2 StripOffset(const std::vector<StripPoint>& points, std::size_t i) {
    // Needs at least one point, or the subtraction wraps around; AddStrip calls it with two or
    // more.
    const std::size_t last = points.size() - 1;
    const Vector2 before = (points[i].position - points[i == 0 ? 0 : i - 1].position).normalized();
    const Vector2 after = (points[i == last ? last : i + 1].position - points[i].position).normalized();
    // An end point has only one real segment, so both normals come from it and the end is cut
    // square.
    const Vector2 inNormal = Vector2::Perpendicular(i == 0 ? after : before);
    const Vector2 outNormal = Vector2::Perpendicular(i == last ? before : after);
    const Vector2 miter = (inNormal + outNormal).normalized();
    const float halfWidth = 0.5f * std::max(points[i].width, 0.0f);
    // When the line doubles back on itself the two normals cancel and there is no bisector, so the
    // incoming normal is used.
    if (miter == Vector2::zero()) {
        return inNormal * halfWidth;
    }
    constexpr float kMiterLimit = 2.0f;
    // Dividing by the cosine keeps the strip's width constant through the corner. With width 10, a
    // right angle has cosine 0.707 and an offset of 7.07; the lower bound of 0.5 stops sharper
    // corners at 10.
    const float cosine = std::max(Vector2::Dot(miter, inNormal), 1.0f / kMiterLimit);
    return miter * (halfWidth / cosine);
}

} // namespace

void DrawBatch::SetTexture(SDL_Texture* texture) {
    if (texture != _texture) {
        // Flush reads the current texture, so the shapes already collected must go out before it
        // is replaced.
        Flush();
        _texture = texture;
    }
}

void DrawBatch::SetAdditive(bool additive) {
    if (additive != _additive) {
        Flush();
        _additive = additive;
    }
}

void DrawBatch::AddVertex(Vector2 screenPoint, Color color, Vector2 uv) {
    const Vector2 point = ToSdl(screenPoint);
    _vertices.push_back(SDL_Vertex{SDL_FPoint{point.x, point.y}, ToSdlColor(color), SDL_FPoint{uv.x, uv.y}});
}

void DrawBatch::AddIndices(std::initializer_list<int> offsets) {
    // The base is the vertex count at this moment, so callers add the indices before the shape's
    // own vertices.
    const int base = static_cast<int>(_vertices.size());
    for (int offset : offsets) {
        _indices.push_back(base + offset);
    }
}

void DrawBatch::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    AddIndices({0, 1, 2});
    AddVertex(a, color, {});
    AddVertex(b, color, {});
    AddVertex(c, color, {});
}

void DrawBatch::AddTriangle(const Vector2 (&points)[3], Color color, const Vector2 (&uv)[3]) {
    AddIndices({0, 1, 2});
    for (int i = 0; i < 3; ++i) {
        AddVertex(points[i], color, uv[i]);
    }
}

void DrawBatch::AddQuad(const Vector2 (&corners)[4], Color color, const Vector2 (&uv)[4]) {
    // Two triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // run around the quad and not across it.
    AddIndices({0, 1, 2, 0, 2, 3});
    for (int i = 0; i < 4; ++i) {
        AddVertex(corners[i], color, uv[i]);
    }
}

void DrawBatch::AddQuad(const Vector2 (&corners)[4], Color color) {
    const Vector2 noUv[4]{};
    AddQuad(corners, color, noUv);
}

void DrawBatch::AddRect(const Rect& rect, Color color) {
    const Vector2 corners[4]{
        {rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
    AddQuad(corners, color);
}

void DrawBatch::AddTexturedRect(const Rect& rect, const Rect& uvRect, Color color) {
    const Vector2 corners[4]{
        {rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
    // Screen y grows upwards and texture v downwards: the bottom corners take the larger v.
    const Vector2 uv[4]{{uvRect.xMin(), uvRect.yMax()},
                        {uvRect.xMax(), uvRect.yMax()},
                        {uvRect.xMax(), uvRect.yMin()},
                        {uvRect.xMin(), uvRect.yMin()}};
    AddQuad(corners, color, uv);
}

void DrawBatch::AddDisc(Vector2 centre, float radius, Color color) {
    // Written as a negation so that a NaN radius is rejected along with zero and negative ones.
    if (!(radius > 0.0f)) {
        return;
    }
    const int segments = DiscSegments(radius);
    const int base = static_cast<int>(_vertices.size());
    AddVertex(centre, color, {});
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, color, {});
    }
    for (int i = 0; i < segments; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + 1 + i);
        // The modulo joins the last rim point to the first: with 8 segments, i = 7 gives base + 1
        // again.
        _indices.push_back(base + 1 + (i + 1) % segments);
    }
}

void DrawBatch::AddStrip(const std::vector<StripPoint>& points) {
    std::vector<StripPoint> distinct;
    distinct.reserve(points.size());
    for (const StripPoint& point : points) {
        // The limit is a squared length, so points within 0.001 pixel of the last kept one are
        // dropped. Their direction would be too short to normalize reliably.
        if (distinct.empty() || (point.position - distinct.back().position).sqrMagnitude() > 1e-6f) {
            distinct.push_back(point);
        }
    }
    const std::size_t count = distinct.size();
    if (count < 2) {
        return;
    }
    const int base = static_cast<int>(_vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 offset = StripOffset(distinct, i);
        AddVertex(distinct[i].position - offset, distinct[i].color, {});
        AddVertex(distinct[i].position + offset, distinct[i].color, {});
    }
    for (int i = 0; i + 1 < static_cast<int>(count); ++i) {
        // Each point adds two vertices, so segment i starts at base + 2 * i and shares its far
        // pair with the next segment: for i = 1 it uses base + 2 to base + 5.
        const int a = base + 2 * i;
        for (int index : {a, a + 2, a + 3, a, a + 3, a + 1}) {
            _indices.push_back(index);
        }
    }
}

void DrawBatch::Flush() {
    if (_indices.empty()) {
        _vertices.clear();
        return;
    }
    if (_texture) {
        SDL_SetTextureBlendMode(_texture, _additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    } else {
        // Without a texture SDL_RenderGeometry takes its blend mode from the renderer, with one
        // from the texture, so the mode is set on whichever applies.
        SDL_SetRenderDrawBlendMode(_renderer, _additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    // Clearing keeps the vectors' capacity, so later batches reuse the memory.
    _vertices.clear();
    _indices.clear();
}

} // namespace Engine::Sdl
