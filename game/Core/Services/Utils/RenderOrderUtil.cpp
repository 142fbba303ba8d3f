/*
 * Writes sorting orders onto the renderers and sorting groups below a transform, either as one
 * flat value or as a value that grows down the hierarchy. The overload with the flag just picks
 * the mode. The depth mode recurses, handing the base down unchanged and adding to the offset.
 */
#include "Core/Services/Utils/RenderOrderUtil.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SortingGroup.h"

namespace Core::Services::Utils::RenderOrderUtil {

void SetSortingOrderForAllRenderers(Engine::Transform& root, int baseSortingOrder, bool useDepthOffset) {
    if (useDepthOffset) {
        SetSortingOrderWithDepth(root, baseSortingOrder, 0);
    } else {
        SetSortingOrderForAllRenderers(root, baseSortingOrder);
    }
}

void SetSortingOrderForAllRenderers(Engine::Transform& root, int sortingOrder) {
    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>()) {
        renderer->SetSortingOrder(sortingOrder);
    }
    for (Engine::SortingGroup* group : root.GetComponentsInChildren<Engine::SortingGroup>()) {
        group->SetSortingOrder(sortingOrder);
    }
}

void SetSortingOrderWithDepth(Engine::Transform& root, int baseSortingOrder, int depthOffset) {
    const int order = baseSortingOrder + depthOffset;
    if (auto* renderer = root.GetComponent<Engine::Renderer>()) {
        renderer->SetSortingOrder(order);
    }
    if (auto* group = root.GetComponent<Engine::SortingGroup>()) {
        group->SetSortingOrder(order);
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        // With base 100, children 0 and 1 get 101 and 102. Orders are not unique: the second child
        // of child 0 and the first child of child 1 both get 103.
        SetSortingOrderWithDepth(*root.GetChild(i), baseSortingOrder, depthOffset + static_cast<int>(i) + 1);
    }
}

} // namespace Core::Services::Utils::RenderOrderUtil
