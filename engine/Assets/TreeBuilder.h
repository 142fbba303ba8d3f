#pragma once
// Makes live game objects from a checked template tree: every object and component first, then
// every field (so that references inside the tree find their targets), then the inactive flags.
// Call it inside a ConstructionScope: no Awake runs while the tree is half made.
#include "engine/Assets/ObjectTree.h"

#include <vector>

namespace Engine {

class GameObject;
class Transform;

class TreeBuilder {
  public:
    /// The copies of the tree's nodes, in node order. Roots go under `parent`, or become roots
    /// of the active scene when it is null. On failure the objects made so far are deactivated
    /// and destroyed, and the error is rethrown.
    static std::vector<GameObject*> Build(const ObjectTree& tree, Transform* parent);
};

} // namespace Engine
