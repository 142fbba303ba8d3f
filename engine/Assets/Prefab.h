#pragma once
// A prefab asset: the checked template of a tree of game objects, loaded from a
// "*.prefab.json" file. It holds no live objects; Instantiate builds a new tree from it.
#include "engine/Assets/ObjectTree.h"
#include "engine/Assets/TypeProbe.h"
#include "engine/Objects/Object.h"

#include <memory>
#include <string>

namespace Engine {

class Prefab final : public Object {
  public:
    /// Throws InvalidOperationError unless the tree has exactly one root.
    Prefab(std::string path, std::shared_ptr<const ObjectTree> tree);

    /// The file's path under the asset root.
    const std::string& path() const { return _path; }
    const ObjectTree& tree() const { return *_tree; }
    const NodeTemplate& root() const { return _tree->nodes.front(); }

    /// True when the root object carries a component that is a T (or T is GameObject or a
    /// transform the root has).
    template <typename T> bool RootHas() const { return RootMatches(TypeProbe::For<T>()); }
    bool RootMatches(const TypeProbe& probe) const;

  private:
    std::string _path;
    std::shared_ptr<const ObjectTree> _tree;
};

} // namespace Engine
