/*
 * Merges canvases into the draw order of the renderers. Canvas batches are built first, the
 * non-overlay ones go to the render queue as externals, and its items become world entries in the
 * order it returns them.
 */
#include "engine/UI/FrameDrawList.h"

#include "engine/Rendering/RenderQueue.h"

namespace Engine {

FrameDrawList FrameDrawList::Build() {
    FrameDrawList frame;
    frame.camera = Camera::main();
    frame.canvasBatches = UIDrawList::Build();

    std::vector<RenderQueue::External> externals;
    // Maps a position in externals to an index in canvasBatches. Skipped overlay batches make the
    // two differ: overlay, world, world gives {1, 2}.
    std::vector<int> batchOfExternal;
    for (std::size_t i = 0; i < frame.canvasBatches.size(); ++i) {
        const CanvasBatch& batch = frame.canvasBatches[i];
        if (batch.overlay) {
            continue;
        }
        externals.push_back({batch.sortingLayerID, batch.sortingOrder, batch.position, batch.creationSequence});
        batchOfExternal.push_back(static_cast<int>(i));
    }
    for (const RenderQueue::Item& item : RenderQueue::Build(frame.camera, externals)) {
        WorldEntry entry;
        entry.renderer = item.renderer;
        if (item.external >= 0) {
            entry.canvasBatch = batchOfExternal[static_cast<std::size_t>(item.external)];
        }
        frame.world.push_back(entry);
    }
    frame.overlay = UIDrawList::Overlay(frame.canvasBatches);
    return frame;
}

} // namespace Engine
