#pragma once
// The map from the objects of a copied tree (game objects, transforms, components) to their
// copies. References into the tree are redirected to the copy; all others are kept.
#include <unordered_map>

namespace Engine {

class Object;

class CloneContext {
  public:
    void Map(const Object& original, Object& copy) { _copies[&original] = &copy; }
    /// The copy of `original`, or null when it lies outside the copied tree.
    Object* CopyOf(const Object* original) const {
        const auto it = _copies.find(original);
        return it == _copies.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<const Object*, Object*> _copies;
};

} // namespace Engine
