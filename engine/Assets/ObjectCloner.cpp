/*
 * Copies a tree in passes. The originals are listed and their classes checked, then every object
 * and component is created and recorded in a CloneContext, then fields are cloned through that
 * context, and last the inactive objects are switched off. Fields have to wait until the mapping
 * is complete, because a reference may point to any part of the tree.
 */
#include "engine/Assets/ObjectCloner.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/CloneContext.h"
#include "engine/Injection/TypeName.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Errors.h"

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// Carries a component from the creation pass to the field pass, with its class so that it isn't
// looked up twice.
struct ComponentPair {
    const Component* original;
    Component* copy;
    const ClassInfo* type;
};

// Parents come before their children, which lets Clone find a parent's copy by the time it reaches
// the child.
void CollectPreOrder(const GameObject& object, std::vector<const GameObject*>& out) {
    out.push_back(&object);
    for (const Transform* child : object.transform().children()) {
        CollectPreOrder(child->gameObject(), out);
    }
}

// The transform is listed among the components but comes with its object, so callers skip it by
// address.
bool IsTransform(const GameObject& object, const Component& component) {
    return &component == &object.transform();
}

// Runs over the whole tree first, so Clone can use the result of FindFor without a null check.
void RequireRegisteredClasses(const std::vector<const GameObject*>& originals) {
    for (const GameObject* object : originals) {
        for (const Component* component : object->components()) {
            if (!IsTransform(*object, *component) && !ClassRegistry::FindFor(*component)) {
                throw InvalidOperationError("Can't copy '" + object->name() + "': its component " +
                                            ReadableTypeName(typeid(*component)) +
                                            " is not a registered content class.");
            }
        }
    }
}

// For a root copy with no parent, local and world values coincide, so world values go into the
// local setters. An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0)
// gets (11, 0, 0) that way, and (1, 0, 0) otherwise.
void CopyTransform(const Transform& from, Transform& to, bool worldPlacement) {
    to.SetLocalPosition(worldPlacement ? from.position() : from.localPosition());
    to.SetLocalRotation(worldPlacement ? from.rotation() : from.localRotation());
    to.SetLocalScale(worldPlacement ? from.lossyScale() : from.localScale());
    const auto* rectFrom = dynamic_cast<const RectTransform*>(&from);
    auto* rectTo = dynamic_cast<RectTransform*>(&to);
    if (rectFrom && rectTo) {
        rectTo->SetAnchorMin(rectFrom->anchorMin());
        rectTo->SetAnchorMax(rectFrom->anchorMax());
        rectTo->SetPivot(rectFrom->pivot());
        rectTo->SetAnchoredPosition(rectFrom->anchoredPosition());
        rectTo->SetSizeDelta(rectFrom->sizeDelta());
    }
}

} // namespace

GameObject* ObjectCloner::Clone(const GameObject& original, Transform* parent) {
    std::vector<const GameObject*> originals;
    CollectPreOrder(original, originals);
    RequireRegisteredClasses(originals);

    CloneContext context;
    std::unordered_map<const GameObject*, GameObject*> copies;
    std::vector<ComponentPair> pairs;
    GameObject* root = nullptr;
    try {
        for (const GameObject* from : originals) {
            const bool isRoot = from == &original;
            // The original root's own parent is not in the map, so the root takes the given parent
            // instead.
            Transform* under = isRoot ? parent : &copies.at(&from->transform().parent()->gameObject())->transform();
            const bool rect = dynamic_cast<const RectTransform*>(&from->transform()) != nullptr;
            GameObject* copy =
                rect ? GameObject::CreateUI(from->name(), under) : GameObject::Create(from->name(), under);
            // Set on the first pass through the loop only, before the steps that may throw, so the
            // handler below can reach the partial tree.
            root = root ? root : copy;
            copies.emplace(from, copy);
            copy->SetTag(from->tag());
            copy->SetLayer(from->layer());
            CopyTransform(from->transform(), copy->transform(), isRoot && !parent);
            context.Map(*from, *copy);
            context.Map(from->transform(), copy->transform());
            for (const Component* component : from->components()) {
                if (IsTransform(*from, *component)) {
                    continue;
                }
                const ClassInfo* type = ClassRegistry::FindFor(*component);
                Component* made = type->AddTo(*copy);
                context.Map(*component, *made);
                pairs.push_back({component, made, type});
            }
        }
        // A reference with no mapped copy keeps its old target. If fields were cloned during
        // creation, a root component pointing to a child would still point to the original child.
        for (const ComponentPair& pair : pairs) {
            pair.type->CloneFields(*pair.original, *pair.copy, context);
            // The enabled flag is carried over separately from the cloned fields.
            const auto* behaviour = dynamic_cast<const Behaviour*>(pair.original);
            if (behaviour && !behaviour->enabled()) {
                static_cast<Behaviour*>(pair.copy)->SetEnabled(false);
            }
        }
        for (const GameObject* from : originals) {
            if (!from->activeSelf()) {
                copies.at(from)->SetActive(false);
            }
        }
    } catch (...) {
        // Later copies hang under this root, so destroying it takes the partial tree with it. It
        // is null when the first object could not be created.
        if (root) {
            root->SetActive(false);
            Object::Destroy(root);
        }
        throw;
    }
    return root;
}

} // namespace Engine
