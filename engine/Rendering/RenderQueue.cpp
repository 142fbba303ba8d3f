/*
 * Builds the back-to-front draw list for a camera. Build gathers the renderers to draw and the
 * caller's external items, gives each a path of sort keys and sorts by comparing paths from the
 * outermost group inwards. A renderer's path holds a key for each sorting group that applies to it
 * and then its own, so a group is placed among its surroundings as one unit. Renderers reduces
 * that list to renderer pointers.
 */
#include "engine/Rendering/RenderQueue.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {

struct Key {
    int layer = 0;
    int order = 0;
    float distance = 0.0f;
    // Also identifies the unit: two paths count as sharing a group where their sequences match.
    std::int64_t sequence = 0;

    // Back to front: lower layer, lower order, farther, older first.
    bool Before(const Key& other) const {
        if (layer != other.layer) {
            return layer < other.layer;
        }
        if (order != other.order) {
            return order < other.order;
        }
        if (distance != other.distance) {
            return distance > other.distance;
        }
        return sequence < other.sequence;
    }
    bool SameUnit(const Key& other) const { return sequence == other.sequence; }
};

struct Entry {
    RenderQueue::Item item;
    // Outermost sorting group first, the item's own key last.
    std::vector<Key> path;
};

std::vector<Key> GroupPath(const Renderer& renderer, const Camera* camera) {
    std::vector<Key> path;
    for (const Transform* node = &renderer.transform(); node; node = node->parent()) {
        // The walk includes the renderer's own object; on each object the first active, enabled
        // group counts.
        for (const SortingGroup* group : node->gameObject().GetComponents<SortingGroup>()) {
            if (group->isActiveAndEnabled()) {
                path.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder(),
                                RenderQueue::SortDistance(camera, node->position()),
                                -static_cast<std::int64_t>(group->GetInstanceID())});
                break;
            }
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool DrawnBy(const Camera* camera, const Renderer& renderer) {
    if (!camera) {
        return true;
    }
    const int layer = renderer.gameObject().layer();
    // A layer outside 0 to 31 has no bit in the mask, so no camera can cull it; layer 5 tests bit
    // value 32.
    return layer < 0 || layer > 31 || (camera->cullingMask() & (1 << layer)) != 0;
}

// Skips the groups both items share and lets the first differing key decide: paths G,a and G,b
// compare a with b, while G,a against c compares G with c, so nothing outside can slip between a
// and b.
bool Before(const Entry& a, const Entry& b) {
    const std::size_t shared = std::min(a.path.size(), b.path.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (!a.path[i].SameUnit(b.path[i])) {
            return a.path[i].Before(b.path[i]);
        }
    }
    // One path is a prefix of the other: impossible for distinct items, whose last keys differ.
    return a.path.size() < b.path.size();
}

} // namespace

// For an offset of (3, 0, 4) and a forward of +Z, an orthographic camera gives depth 4 and a
// perspective one gives length 5. Without a camera all distances tie.
float RenderQueue::SortDistance(const Camera* camera, Vector3 point) {
    if (!camera) {
        return 0.0f;
    }
    const Vector3 offset = point - camera->transform().position();
    return camera->orthographic() ? Vector3::Dot(offset, camera->transform().forward()) : offset.magnitude();
}

std::vector<RenderQueue::Item> RenderQueue::Build(const Camera* camera, const std::vector<External>& externals) {
    std::vector<Entry> entries;
    for (Renderer* renderer : Runtime::Instance().FindObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->HasContent() || !DrawnBy(camera, *renderer)) {
            continue;
        }
        Entry entry{{renderer, -1}, GroupPath(*renderer, camera)};
        entry.path.push_back({SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder(),
                              SortDistance(camera, renderer->bounds().center), renderer->creationSequence()});
        entries.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < externals.size(); ++i) {
        const External& external = externals[i];
        // An external has no group, so its path is one key; its index points back into externals.
        entries.push_back({{nullptr, static_cast<int>(i)},
                           {{SortingLayer::GetLayerValueFromID(external.sortingLayerID), external.sortingOrder,
                             SortDistance(camera, external.position), external.creationSequence}}});
    }
    std::stable_sort(entries.begin(), entries.end(), Before);
    std::vector<Item> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
        items.push_back(entry.item);
    }
    return items;
}

std::vector<Renderer*> RenderQueue::Renderers(const Camera* camera) {
    std::vector<Renderer*> renderers;
    // Build is called without externals, whose items would carry a null renderer.
    for (const Item& item : Build(camera)) {
        renderers.push_back(item.renderer);
    }
    return renderers;
}

} // namespace Engine
