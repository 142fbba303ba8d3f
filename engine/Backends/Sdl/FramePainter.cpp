/*
 * Paints a whole picture from the engine's current state through one shared batch. Paint sets the
 * picture's scale, clears to the camera's background, walks the render queue, then draws the
 * overlay canvases and flushes. World-drawn canvases enter the queue as external entries and are
 * found again by index when their turn comes.
 */
#include "engine/Backends/Sdl/FramePainter.h"

#include "engine/Backends/Sdl/Window.h"
#include "engine/Rendering/RenderQueue.h"
#include "engine/UI/UIDrawList.h"

namespace Engine::Sdl {

namespace {

// Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5 becomes 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
}

// The main camera; any live camera when none is tagged as main.
const Camera* ViewingCamera() {
    if (const Camera* main = Camera::main()) {
        return main;
    }
    const auto cameras = Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

// Members are built in the order the class declares them, and the painters take references to
// earlier ones, so the fields must keep that order.
FramePainter::FramePainter(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _texts(renderer), _batch(renderer), _sprites(_batch, _textures),
      _textPainter(_batch, _texts, _sprites), _world(_batch, _sprites, _textPainter),
      _ui(renderer, _batch, _sprites, _textPainter) {}

void FramePainter::Clear(const Camera* camera) {
    // The picture is opaque: a background's alpha only matters to cameras drawn over others.
    const Color background = camera ? camera->backgroundColor() : Color::black();
    SDL_SetRenderDrawColor(_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

void FramePainter::Paint(Vector2 pictureSize) {
    _batch.SetPictureHeight(pictureSize.y);
    // Images are authored at the default window's size; the camera and the canvases scale the
    // whole picture with its height.
    _textures.SetRasterScale(pictureSize.y / static_cast<float>(WindowOptions{}.height));
    const Camera* camera = ViewingCamera();
    Clear(camera);

    // Must stay alive and unchanged through the loops below, since worldCanvasBatches points into
    // it.
    const std::vector<CanvasBatch> canvases = UIDrawList::Build();
    std::vector<RenderQueue::External> worldCanvases;
    std::vector<const CanvasBatch*> worldCanvasBatches;
    for (const CanvasBatch& canvas : canvases) {
        if (!canvas.overlay) {
            // Both lists grow together, so an item's external index also finds its batch.
            worldCanvases.push_back(
                {canvas.sortingLayerID, canvas.sortingOrder, canvas.position, canvas.creationSequence});
            worldCanvasBatches.push_back(&canvas);
        }
    }
    // Without a camera the world and its canvases are skipped, but the overlays are still drawn.
    if (camera) {
        for (const RenderQueue::Item& item : RenderQueue::Build(camera, worldCanvases)) {
            if (item.renderer) {
                _world.Draw(*camera, *item.renderer);
            } else if (item.external >= 0 && static_cast<std::size_t>(item.external) < worldCanvasBatches.size()) {
                for (const UIDrawItem& element : worldCanvasBatches[static_cast<std::size_t>(item.external)]->items) {
                    _ui.Draw(element);
                }
                // Clipping ends with each canvas, so a mask left open cannot carry over to the
                // next item in the queue.
                _ui.EndClipping();
            }
        }
    }
    for (const UIDrawItem& element : UIDrawList::Overlay(canvases)) {
        _ui.Draw(element);
    }
    _ui.EndClipping();
    _batch.Flush();
}

} // namespace Engine::Sdl
