/*
 * Builds a live copy of a template tree in three passes over the same node order: objects with
 * their components, then field values, then inactive flags. The vectors objects and components run
 * parallel to tree.nodes, which lets the resolver translate a node index into a live object. An
 * exception in any pass goes through Discard before it leaves Build.
 */
#include "engine/Assets/TreeBuilder.h"

#include "engine/Assets/ClassInfo.h"
#include "engine/Assets/ReadContext.h"
#include "engine/Assets/TreeResolver.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"

namespace Engine {

namespace {

void ApplyTransform(const NodeTemplate& node, Transform& transform) {
    transform.SetLocalPosition(node.localPosition);
    transform.SetLocalRotation(node.localRotation);
    transform.SetLocalScale(node.localScale);
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (!rect) {
        return;
    }
    // An unset optional leaves the value that the new RectTransform already has.
    if (node.anchorMin) {
        rect->SetAnchorMin(*node.anchorMin);
    }
    if (node.anchorMax) {
        rect->SetAnchorMax(*node.anchorMax);
    }
    if (node.pivot) {
        rect->SetPivot(*node.pivot);
    }
    if (node.anchoredPosition) {
        rect->SetAnchoredPosition(*node.anchoredPosition);
    }
    if (node.sizeDelta) {
        rect->SetSizeDelta(*node.sizeDelta);
    }
}

void Discard(const ObjectTree& tree, const std::vector<GameObject*>& objects) {
    // After a failure objects may be shorter than tree.nodes, but index i still names the same
    // node in both.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (tree.nodes[i].parent < 0) {
            objects[i]->SetActive(false); // keeps the closing scope from waking a broken copy
            Object::Destroy(objects[i]);
        }
    }
}

} // namespace

std::vector<GameObject*> TreeBuilder::Build(const ObjectTree& tree, Transform* parent) {
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
    objects.reserve(tree.nodes.size());
    components.reserve(tree.nodes.size());
    try {
        for (const NodeTemplate& node : tree.nodes) {
            // The parent's index is smaller than the child's, so its object is already in the
            // vector.
            Transform* under = node.parent < 0 ? parent : &objects[static_cast<std::size_t>(node.parent)]->transform();
            GameObject* object =
                node.rect ? GameObject::CreateUI(node.name, under) : GameObject::Create(node.name, under);
            // Stored before anything else is set, so that Discard can find the object if a later
            // step throws.
            objects.push_back(object);
            object->SetTag(node.tag);
            object->SetLayer(node.layer);
            ApplyTransform(node, object->transform());
            // A node without components still gets an empty entry; otherwise components[i] would
            // slip out of step with node i.
            auto& made = components.emplace_back();
            for (const ComponentTemplate& component : node.components) {
                made.push_back(component.type->AddTo(*object));
            }
        }
        // The resolver points at both vectors, so it is made once they are complete: a field may
        // refer to a node that comes later in the tree.
        TreeResolver resolver(tree, objects, components);
        for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
            for (std::size_t k = 0; k < tree.nodes[i].components.size(); ++k) {
                const ComponentTemplate& component = tree.nodes[i].components[k];
                ReadContext context(tree.file, component.path, &resolver);
                component.type->ReadFields(components[i][k], component.fields, context);
                if (!component.enabled) {
                    // Only a Behaviour can be disabled; for other components the flag has no
                    // effect.
                    if (auto* behaviour = dynamic_cast<Behaviour*>(components[i][k])) {
                        behaviour->SetEnabled(false);
                    }
                }
            }
        }
        for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
            if (!tree.nodes[i].active) {
                objects[i]->SetActive(false);
            }
        }
    } catch (...) {
        Discard(tree, objects);
        throw;
    }
    return objects;
}

} // namespace Engine
