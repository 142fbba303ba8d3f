/*
 * Answers a reference in two modes with the same checks. With only a tree, it tests the template
 * and returns null for a reference that resolves; with the live vectors, it returns the object,
 * transform or component at the matching index. Failure is reported through context.Fail, which
 * throws, so a null result in check mode means success.
 */
#include "engine/Assets/TreeResolver.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ReadContext.h"
#include "engine/Assets/TypeProbe.h"
#include "engine/Objects/GameObject.h"

namespace Engine {

namespace {

bool NamesTransform(const std::string& componentName, bool rect) {
    return componentName == "Transform" || (rect && componentName == "RectTransform");
}

} // namespace

Object* TreeResolver::Resolve(ReadContext& context, const std::string& path, const std::string& componentName,
                              const TypeProbe& probe) {
    const auto index = _tree.Find(path);
    if (!index) {
        context.Fail("no object '" + path + "' in this file");
    }
    const NodeTemplate& node = _tree.nodes[*index];
    GameObject* copy = _objects ? (*_objects)[*index] : nullptr;
    if (probe.wantsGameObject) {
        if (!componentName.empty()) {
            context.Fail("a reference to a GameObject names no component");
        }
        return copy;
    }
    // An unregistered class name gets its own message, apart from a known class that the node
    // lacks.
    if (!componentName.empty() && !NamesTransform(componentName, node.rect) && !ClassRegistry::Find(componentName)) {
        context.Fail("unknown component type '" + componentName + "'");
    }
    // With no component named, a type that the transform satisfies yields the transform before the
    // components are searched.
    if ((componentName.empty() || NamesTransform(componentName, node.rect)) && probe.acceptsTransform(node.rect)) {
        return copy ? &copy->transform() : nullptr;
    }
    for (std::size_t k = 0; k < node.components.size(); ++k) {
        const ClassInfo& type = *node.components[k].type;
        if (!componentName.empty() && type.name() != componentName) {
            continue;
        }
        Component* made = copy ? (*_components)[*index][k] : nullptr;
        // The first match in component order wins, so of two components of one class the earlier
        // is returned.
        if (made ? probe.acceptsObject(*made) : probe.acceptsClass(type)) {
            return made;
        }
    }
    const std::string wanted = ClassRegistry::NameOf(*probe.type);
    // For the name Collider and a wanted BoxCollider the message ends "has no Collider that is a
    // BoxCollider".
    context.Fail("the object '" + path + "' has no " +
                 (componentName.empty() || componentName == wanted ? wanted : componentName + " that is a " + wanted));
}

} // namespace Engine
