#pragma once
// FrameDrawList: everything the front end draws in one frame, in order.
//
//   1. Clear to camera->backgroundColor() (when there is a camera).
//   2. `world`, back to front: each entry is a renderer (draw it through `camera`), or a canvas
//      batch that sorts among the renderers (draw that batch's items, in order, at that point).
//   3. `overlay`, back to front, over everything: the screen-space overlay canvases' items.
// Build it after Runtime::Frame returns (or in FramePhase::Draw after the canvas update);
// pointers in it stay valid until the next frame runs.
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/UIDrawList.h"

#include <vector>

namespace Engine {

struct FrameDrawList {
    struct WorldEntry {
        /// Set for a renderer...
        Renderer* renderer = nullptr;
        /// ...or the index of a batch in canvasBatches (-1 for a renderer).
        int canvasBatch = -1;
    };

    /// The main camera; nullptr when there is none (the world is then drawn in no particular view).
    Camera* camera = nullptr;
    std::vector<WorldEntry> world;
    /// Every canvas batch of the frame (world and overlay ones).
    std::vector<CanvasBatch> canvasBatches;
    std::vector<UIDrawItem> overlay;

    /// Lays out the UI and collects the frame.
    static FrameDrawList Build();
};

} // namespace Engine
