/*
 * Keeps a tree of local positions, rotations and scales and derives world values from it on
 * demand. Setters store local values and call MarkDirty, which flags the subtree; world reads go
 * through Recompute, which brings the parent up to date first and caches the result. SetPosition
 * and SetRotation convert to the parent's space and end in the local setters. SetParent keeps
 * sibling lists, scene, cached values and active state in step.
 */
#include "engine/Objects/Transform.h"

#include <algorithm>

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {
Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero scale has no inverse; 0 stands in, so Divide gives 0 on that axis instead of infinity or
// NaN.
float SafeInverse(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }
Vector3 Divide(Vector3 a, Vector3 b) { return {a.x * SafeInverse(b.x), a.y * SafeInverse(b.y), a.z * SafeInverse(b.z)}; }
} // namespace

void Transform::MarkDirty() {
    // Counted before the early return, so a change to an already dirty transform still shows in
    // the stamp.
    ++_changeStamp;
    _hasChanged = true;
    if (_dirty) {
        return; // a dirty transform's descendants are dirty already
    }
    _dirty = true;
    for (Transform* child : _children) {
        child->MarkDirty();
    }
}

void Transform::Recompute() const {
    if (!_dirty) {
        return;
    }
    if (_parent) {
        // Ancestors are cleaned before this transform; the early return in MarkDirty relies on
        // that order.
        _parent->Recompute();
        // Scales combine axis by axis, so the skew of a rotated child under an unevenly scaled
        // parent is not represented.
        _worldScale = Multiply(_parent->_worldScale, _localScale);
        _worldRotation = _parent->_worldRotation * _localRotation;
        // With an unrotated parent at x = 10 and scale 2, a local x of 1 gives 10 + 2 * 1 = 12.
        _worldPosition = _parent->_worldPosition + _parent->_worldRotation * Multiply(_parent->_worldScale, _localPosition);
    } else {
        _worldScale = _localScale;
        _worldRotation = _localRotation;
        _worldPosition = _localPosition;
    }
    _dirty = false;
}

Vector3 Transform::position() const {
    Recompute();
    return _worldPosition;
}

Quaternion Transform::rotation() const {
    Recompute();
    return _worldRotation;
}

Vector3 Transform::lossyScale() const {
    Recompute();
    return _worldScale;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetPosition(Vector3 position) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position); }

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetForward(Vector3 direction) {
    // A zero vector gives no heading, so the rotation is kept.
    if (direction.sqrMagnitude() == 0.0f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back: from (2, 0, 0), half a turn about
    // the y axis through the origin leads to (-2, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() == 0.0f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    Recompute();
    return _worldPosition + _worldRotation * Multiply(_worldScale, point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Recompute();
    // Undoes TransformPoint in reverse order: position, rotation, then scale. An axis with zero
    // world scale comes back as 0.
    return Divide(Quaternion::Inverse(_worldRotation) * (point - _worldPosition), _worldScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }

Vector3 Transform::TransformVector(Vector3 vector) const {
    Recompute();
    // Position is left out, unlike in TransformPoint, so moving the object does not change the
    // result.
    return _worldRotation * Multiply(_worldScale, vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Recompute();
    return Divide(Quaternion::Inverse(_worldRotation) * vector, _worldScale);
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->_parent) {
        node = node->_parent;
    }
    return *node;
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().name() == head) {
            // Only the first child with a matching name is followed: for "A/B" with two children
            // named A, a B under the second is not found.
            return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this node, so a transform counts as its own child; SetParent relies on that to
    // refuse itself as parent.
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : Runtime::Instance().Scenes().Roots(gameObject()._sceneHandle);
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<std::size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : Runtime::Instance().Scenes().Roots(gameObject()._sceneHandle);
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) {
        return;
    }
    siblings.erase(it);
    // The index applies after the removal: in [A, B, C], moving A to 1 gives [B, A, C]. A larger
    // index is clamped to the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

// -1 becomes the largest size_t, which the clamp turns into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || (parent && parent->IsChildOf(*this))) {
        return; // no change, or a cycle
    }
    // Read while the old parent is still linked; after the detach these world values could no
    // longer be derived.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    AttachTo(parent, static_cast<std::size_t>(-1));
    ++_hierarchyStamp;
    if (worldPositionStays) {
        // Solves for the local values that reproduce the saved world ones under the new parent.
        // Without worldPositionStays the local values are kept and the object moves with its new
        // parent.
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        _localScale = parent ? Divide(worldScale, parent->lossyScale()) : worldScale;
    }
    _dirty = false; // force the walk below to reach every descendant
    MarkDirty();
    // Comes last, so callbacks run by an activation change see the finished tree and the new local
    // values.
    gameObject().PropagateActive(!parent || parent->gameObject().activeInHierarchy());
}

void Transform::DetachFromParent() {
    auto& siblings = _parent ? _parent->_children : Runtime::Instance().Scenes().Roots(gameObject()._sceneHandle);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Cleared only after the list was chosen, since _parent decides between a child list and the
    // scene's roots.
    _parent = nullptr;
}

void Transform::AttachTo(Transform* parent, std::size_t index) {
    _parent = parent;
    if (parent) {
        // A child joins its parent's scene; without a parent the object keeps its handle and
        // becomes a root of that scene.
        Runtime::Instance().Scenes().MoveToScene(gameObject(), parent->gameObject()._sceneHandle);
    }
    auto& siblings = parent ? parent->_children : Runtime::Instance().Scenes().Roots(gameObject()._sceneHandle);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

} // namespace Engine
