/*
 * Rebuilds layout groups at once from a root downwards, or walks up the parents marking groups
 * dirty for a later build.
 */
#include "engine/UI/LayoutRebuilder.h"

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/CanvasUpdateSystem.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (LayoutGroup* group : root.gameObject().GetComponentsInChildren<LayoutGroup>()) {
        if (group->enabled()) {
            group->Rebuild();
        }
    }
    Runtime::Instance().System<CanvasUpdateSystem>().Sync(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (Transform* node = &rect; node; node = node->parent()) {
        const auto groups = node->gameObject().GetComponents<LayoutGroup>();
        for (LayoutGroup* group : groups) {
            group->SetDirty();
        }
        // A start object without groups doesn't end the walk, because its parent may place it; the
        // first ancestor without one does.
        if (node != &rect && groups.empty()) {
            return;
        }
    }
}

} // namespace Engine
