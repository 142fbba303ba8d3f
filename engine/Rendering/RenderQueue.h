#pragma once
// RenderQueue: the drawing order of the world, back to front.
//
// Every renderer that is enabled on an active object, has something to draw and is on a layer
// the camera draws takes part, together with any outside items the caller adds (world-space
// canvases). Items compare by sorting layer (its position in the layer list), then sorting
// order, then distance to the camera (farther first), then creation order. A sorting group
// above a renderer stands in for it: the group's layer, order, distance (of its own position)
// and creation take the renderer's place, so everything under the group sorts as one unit,
// and inside the unit the renderers compare among themselves by their own keys. Distance is
// measured from the camera's position to the centre of the renderer's bounds for a perspective
// camera, and along the camera's forward for an orthographic one; with no camera it is 0.
#include "engine/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

class RenderQueue {
  public:
    /// An outside item sorted with the renderers (a world-space canvas).
    struct External {
        int sortingLayerID = 0;
        int sortingOrder = 0;
        Vector3 position;
        std::int64_t creationSequence = 0;
    };
    /// One entry of the order: a renderer, or the index of an outside item.
    struct Item {
        Renderer* renderer = nullptr;
        int external = -1;
    };

    /// Back to front. Pointers stay valid until objects are next released (the end of a frame).
    static std::vector<Item> Build(const Camera* camera, const std::vector<External>& externals = {});
    /// The renderers alone, back to front.
    static std::vector<Renderer*> Renderers(const Camera* camera);
    /// Distance used for sorting a point seen by `camera`.
    static float SortDistance(const Camera* camera, Vector3 point);
};

} // namespace Engine
