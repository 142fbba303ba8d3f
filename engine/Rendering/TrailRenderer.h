#pragma once
// TrailRenderer: a line left behind a moving object. While emitting, the render system records
// the object's position whenever it has moved at least minVertexDistance since the last point;
// points older than `time` seconds (scaled) fall off the tail.
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {

template <typename T> class FieldList;

class TrailRenderer : public Renderer {
  public:
    struct Point {
        Vector3 position;
        /// Scaled game time at which the point was recorded.
        float time = 0.0f;
    };

    /// Seconds a point stays.
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    /// Sets both ends to the same width.
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }

    /// Recorded points, oldest first.
    const std::vector<Point>& points() const { return _points; }
    /// The trail from its oldest point to the head: the current position while emitting.
    std::vector<Vector3> WorldPositions() const;
    int positionCount() const { return static_cast<int>(WorldPositions().size()); }
    void Clear() { _points.clear(); }

    /// Records and ages points; `now` is the scaled game time. Called once per frame.
    void Advance(float now);

    void Awake() override;
    Bounds bounds() const override;
    bool HasContent() const override { return WorldPositions().size() >= 2; }

    /// Authored: the renderer's fields, time, startWidth, endWidth, startColor, endColor,
    /// emitting, minVertexDistance.
    static void Describe(FieldList<TrailRenderer>& fields);

  private:
    float _time = 5.0f;
    float _startWidth = 1.0f;
    float _endWidth = 0.0f;
    Color _startColor = Color::white();
    Color _endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool _emitting = true;
    float _minVertexDistance = 0.1f;
    std::vector<Point> _points;
};

} // namespace Engine
