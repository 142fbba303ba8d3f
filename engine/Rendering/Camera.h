#pragma once
// Camera: looks along its transform's forward (+Z), orthographic or perspective. Screen points
// are pixels from the bottom-left corner of the screen, y up; z of a screen point is the
// distance in world units in front of the camera (along its forward). Viewport points are the
// same in fractions of the camera's pixel rectangle (0..1).
#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"

#include <vector>

namespace Engine {

template <typename T> class FieldList;

class Camera : public Behaviour {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The first active, enabled camera tagged "MainCamera" in creation order; nullptr when none.
    static Camera* main();
    /// Every active, enabled camera by depth (lower first), then creation order.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    /// Cameras draw in increasing depth.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Layers (bit per object layer) this camera draws.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    /// The part of the screen the camera draws to, as fractions (0..1).
    Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }

    /// rect() in pixels of the current screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the pixel rect (1 for an empty one).
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the screen point (z ignored): parallel to forward when
    /// orthographic, away from the camera's position when perspective.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen)); }
    Ray ViewportPointToRay(Vector3 viewport) const;

    /// Authored: orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane,
    /// backgroundColor, depth, cullingMask, rect ([x, y, width, height] fractions).
    static void Describe(FieldList<Camera>& fields);

  private:
    /// View-space point at depth z for a viewport point.
    Vector3 ViewportToView(Vector3 viewport) const;
    float HalfHeightAt(float depth) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    float _depth = 0.0f;
    int _cullingMask = -1;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
