#pragma once
// Deep copy of a live game object and its subtree, through the field registry: each component
// is made anew from its registered class and gets the original's authored fields. References
// into the copied tree are redirected to the copy; references outside it (assets, other scene
// objects) are shared. State that is not an authored field is not copied, as with a template.
// Call it inside a ConstructionScope.
namespace Engine {

class GameObject;
class Transform;

class ObjectCloner {
  public:
    /// The copy's root, under `parent`. Under a parent the copy keeps the original's local
    /// position, rotation and scale; without one it becomes a root at the original's world
    /// placement. Throws InvalidOperationError, before making anything, when a component's
    /// class is not registered with ClassRegistry.
    static GameObject* Clone(const GameObject& original, Transform* parent);
};

} // namespace Engine
