#pragma once
// RectTransform: the transform of a UI element. Layout (rect from anchors, pivot and size)
// is computed by the UI facility.
#include "engine/Math/Vector2.h"
#include "engine/Objects/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; MarkDirty(); }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; MarkDirty(); }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; MarkDirty(); }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; MarkDirty(); }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; MarkDirty(); }

private:
    friend class GameObject;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
