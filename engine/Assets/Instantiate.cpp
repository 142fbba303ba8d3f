/*
 * Puts the pieces of a copy together: each overload opens a ConstructionScope, has the tree made
 * by TreeBuilder for a prefab or ObjectCloner for a live object, renames the root, and optionally
 * places it. The scope is a local variable, so it stays open until the return, after naming and
 * placement are done.
 */
#include "engine/Assets/Instantiate.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ObjectCloner.h"
#include "engine/Assets/TreeBuilder.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {

GameObject* BuildCopy(const Prefab& prefab, Transform* parent) {
    // Build returns a sequence of roots, and the first one stands for the whole copy.
    GameObject* root = TreeBuilder::Build(prefab.tree(), parent).front();
    root->SetName(root->name() + "(Clone)");
    return root;
}

GameObject* CloneCopy(const GameObject& original, Transform* parent) {
    GameObject* root = ObjectCloner::Clone(original, parent);
    // The suffix is added to the current name, so copying "Crate(Clone)" gives
    // "Crate(Clone)(Clone)".
    root->SetName(root->name() + "(Clone)");
    return root;
}

// Must run while the caller's scope is still open, so that Awake and OnEnable see the final
// placement and not the template's. The scale is left alone.
void Place(GameObject& root, Vector3 position, Quaternion rotation) {
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
}

} // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ConstructionScope scope;
    return BuildCopy(prefab, parent);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    ConstructionScope scope;
    GameObject* root = BuildCopy(prefab, parent);
    Place(*root, position, rotation);
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    ConstructionScope scope;
    return CloneCopy(original, parent);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    ConstructionScope scope;
    GameObject* root = CloneCopy(original, parent);
    Place(*root, position, rotation);
    return root;
}

namespace Detail {

void ThrowMissingRootComponent(const Prefab& prefab, const std::type_info& type) {
    throw InvalidOperationError("The prefab '" + prefab.path() + "' has no " + ClassRegistry::NameOf(type) +
                                " on its root.");
}

} // namespace Detail

} // namespace Engine
