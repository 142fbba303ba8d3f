/*
 * Works out where a canvas sits on the screen or in the world. A walk up the parents finds the
 * outermost enabled canvas, whose mode and camera decide the effective mode and the view camera.
 * rootRect and rootMatrix belong together: the first sizes the area in canvas units, the second
 * scales those units to pixels or world units, and in the screen-space modes both use the same
 * scale factor. The root found is cached under a stamp that also moves when a canvas is made or
 * destroyed.
 */
#include "engine/UI/Canvas.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/CanvasUpdateSystem.h"
#include "engine/UI/EventSystem.h"

namespace Engine {

void Canvas::Awake() {
    Runtime::Instance().System<CanvasUpdateSystem>();
    Runtime::Instance().System<EventSystem>();
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerId);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Unknown sorting layer '" + name + "' on '" + gameObject().name() + "'.");
        return;
    }
    _sortingLayerId = id;
}

float Canvas::scaleFactor() const {
    // Tests this canvas's own mode, not the effective one, so a camera-mode canvas that falls back
    // to an overlay is still scaled.
    if (_renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
        return scaler->ComputeScaleFactor(Screen::size(), Screen::dpi());
    }
    return _scaleFactor;
}

Canvas::Canvas() { ++_canvasesStamp; }

// Moving the stamp here makes canvases that cached this one as their root search again instead of
// returning a dead pointer.
Canvas::~Canvas() { ++_canvasesStamp; }

std::uint64_t Canvas::StructureStamp() {
    return Transform::HierarchyStamp() + Behaviour::EnabledStamp() + _canvasesStamp;
}

Canvas* Canvas::EnabledCanvasOn(const GameObject& object) {
    for (Component* component : object.components()) {
        auto* canvas = dynamic_cast<Canvas*>(component);
        if (canvas && canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

const Canvas* Canvas::rootCanvas() const {
    const std::uint64_t stamp = StructureStamp();
    if (_root && _rootStamp == stamp) {
        return _root;
    }
    const Canvas* root = this;
    // The walk does not stop at the first match: later finds are further up and replace earlier
    // ones. With no enabled canvas above, the result is this canvas, even if it is itself
    // disabled.
    for (const Transform* node = transform().parent(); node; node = node->parent()) {
        if (const Canvas* canvas = EnabledCanvasOn(node->gameObject())) {
            root = canvas;
        }
    }
    _root = root;
    _rootStamp = stamp;
    return root;
}

Canvas* Canvas::rootCanvas() {
    return const_cast<Canvas*>(static_cast<const Canvas*>(this)->rootCanvas());
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode == RenderMode::ScreenSpaceCamera && !root->_worldCamera) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root->_renderMode;
}

Camera* Canvas::viewCamera() const {
    const Canvas* root = rootCanvas();
    if (effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (Camera* own = root->_worldCamera.TryGet()) {
        return own;
    }
    return Camera::main();
}

Rect Canvas::rootRect() const {
    const float scale = scaleFactor();
    switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: {
        // A 1920 x 1080 screen at scale 2 gives 960 x 540 units starting at (-480, -270), which
        // puts the origin at the centre.
        const Vector2 size = Screen::size() / scale;
        return Rect(size * -0.5f, size);
    }
    case RenderMode::ScreenSpaceCamera: {
        // The camera exists here, because this mode is effective only while the root's world
        // camera is alive.
        const Vector2 size = viewCamera()->pixelRect().size() / scale;
        return Rect(size * -0.5f, size);
    }
    case RenderMode::WorldSpace:
        break;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) {
        return Rect();
    }
    const Vector2 size = rect->sizeDelta();
    // A pivot of (0.5, 0.5) with a size of 200 x 100 starts the rectangle at (-100, -50).
    return Rect(-Vector2::Scale(rect->pivot(), size), size);
}

Matrix4x4 Canvas::rootMatrix() const {
    const float scale = scaleFactor();
    switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: {
        const Vector2 centre = Screen::size() * 0.5f;
        return Matrix4x4::TRS(Vector3(centre), Quaternion::identity(), Vector3(scale, scale, scale));
    }
    case RenderMode::ScreenSpaceCamera: {
        const Camera& camera = *viewCamera();
        const float distance = _planeDistance;
        const Vector3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, distance});
        const float worldHeight = Vector3::Distance(camera.ViewportToWorldPoint({0.5f, 1.0f, distance}),
                                                    camera.ViewportToWorldPoint({0.5f, 0.0f, distance}));
        const float pixels = camera.pixelRect().height;
        // World units per canvas unit: a view 10 units high over 1000 pixels at scale 2 gives
        // 0.02, so the canvas's 500 units of height fill it. A pixel height of 0 gives 1 instead
        // of a division by zero.
        const float unit = pixels > 0.0f ? worldHeight * scale / pixels : 1.0f;
        return Matrix4x4::TRS(centre, camera.transform().rotation(), Vector3(unit, unit, unit));
    }
    case RenderMode::WorldSpace:
        break;
    }
    return Matrix4x4::TRS(transform().position(), transform().rotation(), transform().lossyScale());
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* camera = viewCamera()) {
        return camera->WorldToScreenPoint(world).xy();
    }
    // Overlay positions are already in pixels; a world-space canvas with no camera to use also
    // ends up here.
    return world.xy();
}

void Canvas::ForceUpdateCanvases() {
    Runtime::Instance().System<CanvasUpdateSystem>().UpdateAll();
}

} // namespace Engine
