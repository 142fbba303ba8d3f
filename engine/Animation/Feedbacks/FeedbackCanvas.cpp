/*
 * Finds the nearest canvas at or above a transform and uses its root canvas to turn a world target
 * into a point in the space of a screen-space element.
 */
#include "engine/Animation/Feedbacks/FeedbackCanvas.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"

namespace Engine {

namespace {

const Canvas* RootCanvasOf(const Transform& transform) {
    const Canvas* canvas = transform.gameObject().GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas() : nullptr;
}

} // namespace

bool FeedbackCanvas::IsUnderCanvas(const Transform& transform) {
    return transform.gameObject().GetComponentInParent<Canvas>(true) != nullptr;
}

Vector3 FeedbackCanvas::WorldPositionSeenFrom(const Transform& moved, const Transform& end) {
    const Vector3 world = end.position();
    const Canvas* canvas = RootCanvasOf(moved);
    // No conversion is needed without a canvas, for a world-space one, or when both transforms
    // share a root canvas and so already share its space.
    if (!canvas || canvas->effectiveRenderMode() == RenderMode::WorldSpace || RootCanvasOf(end) == canvas) {
        return world;
    }
    const Camera* camera = Camera::main();
    if (!camera) {
        return world;
    }
    // The main camera gives the pixel where the end is seen; for a canvas with its own camera,
    // that pixel is then projected back out at the canvas's plane distance.
    const Vector3 screen = camera->WorldToScreenPoint(world);
    if (canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        // An overlay canvas's world is the screen in pixels; the element keeps its depth.
        return {screen.x, screen.y, moved.position().z};
    }
    const Camera* view = canvas->viewCamera();
    return view ? view->ScreenToWorldPoint({screen.x, screen.y, canvas->planeDistance()}) : world;
}

} // namespace Engine
