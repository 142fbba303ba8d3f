#pragma once
// LineRenderer: a polyline through its points, its width and colour blended from start to
// end. Points are in world space, or in the object's local space when useWorldSpace is off.
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"

#include <cstddef>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

class LineRenderer : public Renderer {
  public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with zero points or drops the last ones; a negative count is taken as 0.
    void SetPositionCount(int count);
    /// An index outside 0..positionCount-1 logs an error and changes nothing.
    void SetPosition(int index, Vector3 position);
    /// The zero vector (and an error in the log) for an index out of range.
    Vector3 GetPosition(int index) const;
    /// Replaces every point; the count follows.
    void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
    const std::vector<Vector3>& positions() const { return _positions; }
    /// The points in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    /// Joins the last point back to the first.
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Width at fraction t (0 = first point, 1 = last) along the line, multiplier applied.
    float WidthAt(float t) const;
    /// Colour at fraction t, material colour applied.
    Color ColorAt(float t) const;

    Bounds bounds() const override;
    bool HasContent() const override { return _positions.size() >= 2; }

    /// Authored: the renderer's fields, positions, startWidth, endWidth, widthMultiplier,
    /// startColor, endColor, useWorldSpace, loop.
    static void Describe(FieldList<LineRenderer>& fields);

  private:
    std::vector<Vector3> _positions{Vector3::zero(), Vector3(0.0f, 0.0f, 1.0f)};
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    bool _useWorldSpace = true;
    bool _loop = false;
};

} // namespace Engine
