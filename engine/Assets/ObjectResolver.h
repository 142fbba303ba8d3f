#pragma once
// Resolves a reference to another object of the same prefab or scene file, given as its path
// in the tree ("Tower/Muzzle") and optionally the class of the component wanted.
#include <string>

namespace Engine {

class Object;
class ReadContext;
struct TypeProbe;

class ObjectResolver {
  public:
    virtual ~ObjectResolver() = default;
    /// The game object or component at `path` that matches `probe` (and is exactly of class
    /// `componentName` when that is not empty). Fails through `context` when none does.
    /// Null while the file is only being checked.
    virtual Object* Resolve(ReadContext& context, const std::string& path, const std::string& componentName,
                            const TypeProbe& probe) = 0;
};

} // namespace Engine
