/*
 * Holds the constructor check and the root test of a prefab, both of which read the shared
 * template tree.
 */
#include "engine/Assets/Prefab.h"

#include "engine/Assets/ClassInfo.h"
#include "engine/Platform/Errors.h"

namespace Engine {

Prefab::Prefab(std::string path, std::shared_ptr<const ObjectTree> tree)
    : _path(std::move(path)), _tree(std::move(tree)) {
    // Since nodes are in pre-order, a single root is also nodes.front(), which is what root()
    // returns.
    if (!_tree || _tree->roots.size() != 1 || _tree->nodes.empty()) {
        throw InvalidOperationError("A prefab needs a tree with exactly one root: " + _path);
    }
    SetName(root().name);
}

bool Prefab::RootMatches(const TypeProbe& probe) const {
    const NodeTemplate& node = root();
    if (probe.wantsGameObject || probe.acceptsTransform(node.rect)) {
        return true;
    }
    // Class information is enough here, because no component exists yet.
    for (const ComponentTemplate& component : node.components) {
        if (probe.acceptsClass(*component.type)) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
