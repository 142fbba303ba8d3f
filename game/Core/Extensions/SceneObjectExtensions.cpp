/*
 * Walks the transform tree depth first, setting a parent before its children; recursion goes as
 * deep as the hierarchy.
 */
#include "Core/Extensions/SceneObjectExtensions.h"

namespace Core::Extensions::SceneObjectExtensions {

void SetLayerRecursively(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (Engine::Transform* child : object.transform().children()) {
        SetLayerRecursively(child->gameObject(), layer);
    }
}

} // namespace Core::Extensions::SceneObjectExtensions
