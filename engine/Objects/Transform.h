#pragma once
// Transform: position, rotation and scale in a parent chain, with ordered children (inactive
// ones included). World values are cached and recomputed only when this transform or one
// above it changed. Left-handed, Y up; scale composes per axis (no skew).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Component.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform* parent() const { return _parent; }
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    std::size_t childCount() const { return _children.size(); }
    /// nullptr when the index is out of range.
    Transform* GetChild(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& children() const { return _children; }
    /// The direct child with exactly this name (a '/'-separated path walks down), or nullptr.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    /// World scale, the product of the local scales up the chain.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the transform so that its forward points along `direction` (no change for zero).
    void SetForward(Vector3 direction);

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// Goes up whenever any transform changes: a cache of world poses (the physics broad phase)
    /// is still valid while it stays the same.
    static std::uint64_t ChangeStamp() { return _changeStamp; }
    /// Goes up whenever an existing transform changes parent (creation adds a leaf and
    /// destruction takes whole subtrees, so neither changes the parents of what remains): what
    /// was found by walking up the parents (a canvas's root) is valid while it stays the same.
    static std::uint64_t HierarchyStamp() { return _hierarchyStamp; }

    /// Set when any value of this transform changed; the game clears it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }

protected:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;
    void MarkDirty();

private:
    void Recompute() const;
    void DetachFromParent();
    void AttachTo(Transform* parent, std::size_t index);

    static inline std::uint64_t _changeStamp = 0;
    static inline std::uint64_t _hierarchyStamp = 0;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    bool _hasChanged = true;

    mutable bool _dirty = true;
    mutable Vector3 _worldPosition = Vector3::zero();
    mutable Quaternion _worldRotation = Quaternion::identity();
    mutable Vector3 _worldScale = Vector3::one();
};

} // namespace Engine
