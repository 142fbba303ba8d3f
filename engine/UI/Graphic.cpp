/*
 * Finds the canvas that a graphic belongs to by walking up the transform hierarchy.
 */
#include "engine/UI/Graphic.h"

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasUpdateSystem.h"

namespace Engine {

void Graphic::Awake() {
    Runtime::Instance().System<CanvasUpdateSystem>();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    // Starts at the graphic's own object, so an enabled canvas there wins over one on a parent.
    for (const Transform* node = &transform(); node; node = node->parent()) {
        if (Canvas* found = Canvas::EnabledCanvasOn(node->gameObject())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine
