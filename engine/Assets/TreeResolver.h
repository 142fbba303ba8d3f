#pragma once
// Resolves references inside one prefab or scene file against its tree: while the file is
// checked (no live objects; the answer is only "it resolves"), and while a copy is built (the
// answer is the copy's object or component).
#include "engine/Assets/ObjectResolver.h"
#include "engine/Assets/ObjectTree.h"

#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;

class TreeResolver final : public ObjectResolver {
  public:
    /// Check mode: references are tested against the tree only.
    explicit TreeResolver(const ObjectTree& tree) : _tree(tree) {}
    /// Build mode: `objects[i]` is the copy of node i, `components[i][k]` of its k-th component.
    TreeResolver(const ObjectTree& tree, const std::vector<GameObject*>& objects,
                 const std::vector<std::vector<Component*>>& components)
        : _tree(tree), _objects(&objects), _components(&components) {}

    Object* Resolve(ReadContext& context, const std::string& path, const std::string& componentName,
                    const TypeProbe& probe) override;

  private:
    const ObjectTree& _tree;
    const std::vector<GameObject*>* _objects = nullptr;
    const std::vector<std::vector<Component*>>* _components = nullptr;
};

} // namespace Engine
