/*
 * Converts points between world, viewport and screen space, and builds the camera's matrices and
 * picking rays. World to screen goes through the view matrix and then viewport fractions; screen
 * to world takes the same steps backwards. Both directions get the view's size from HalfHeightAt,
 * so they have to keep sharing it to stay inverses. Pixel rect, aspect and matrices are worked out
 * anew on each call from the transform, the settings and the screen size.
 */
#include "engine/Rendering/Camera.h"

#include "engine/Math/Mathf.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Camera* Camera::main() {
    for (Camera* camera : Runtime::Instance().FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Runtime::Instance().FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Stable, so cameras of equal depth stay in the order FindObjectsOfType gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vector2 screen = Screen::size();
    return Rect(_rect.x * screen.x, _rect.y * screen.y, _rect.width * screen.x, _rect.height * screen.y);
}

int Camera::pixelWidth() const {
    // The cast drops the fraction: a width of 33.3 pixels gives 33.
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The transform's scale is replaced by one, so scaling the camera's object doesn't change
    // distances in view space.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _near, _far);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _near, _far);
}

float Camera::HalfHeightAt(float depth) const {
    // Perspective grows with depth: a 60 degree field of view at depth 10 gives 10 * tan(30°),
    // about 5.77. Orthographic is the same at any depth.
    return _orthographic ? _orthographicSize : depth * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const float halfHeight = HalfHeightAt(view.z);
    const float halfWidth = halfHeight * aspect();
    // In perspective a point at depth 0 has no view height to divide by, so it is placed at the
    // centre. Behind the camera the half height is negative and x and y come out mirrored; callers
    // can tell by the negative z.
    if (halfHeight == 0.0f) {
        return {0.5f, 0.5f, view.z};
    }
    // With a half width of 10, a view x of 5 gives 0.5 + 0.5 * 5 / 10 = 0.75. ViewportToView
    // undoes it: (0.75 * 2 - 1) * 10 = 5.
    return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

Vector3 Camera::ViewportToView(Vector3 viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * aspect();
    return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToView(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    // A rect without width or height gives 0 on that axis instead of a division by zero.
    const float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The incoming z is replaced by the near distance, so the ray starts on the near plane
    // whatever depth was passed.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) {
        return Ray(origin, transform().forward());
    }
    // The direction through the point at unit depth: defined even with a zero near plane.
    return Ray(origin, transform().rotation() * ViewportToView({viewport.x, viewport.y, 1.0f}));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace Engine
