#pragma once
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Core::Services::PoolManager {

/// What to do with a copy that a pool hands out. Each setter stores its value, raises its apply
/// flag and returns the same settings. A pool applies them in this order: parent (keeping the
/// world placement), world position, local position, world Euler angles, local Euler angles,
/// world rotation, local rotation, local scale, then activation.
class PooledObjectSettings {
  public:
    PooledObjectSettings() = default;
    PooledObjectSettings(bool activate, bool useActiveOnHierarchy)
        : _activate(activate), _useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool activate) { return Set(_activate, activate); }
    PooledObjectSettings& SetPosition(Engine::Vector3 value) { return Apply(_position, value, _applyPosition); }
    PooledObjectSettings& SetLocalPosition(Engine::Vector3 value) {
        return Apply(_localPosition, value, _applyLocalPosition);
    }
    PooledObjectSettings& SetEulerRotation(Engine::Vector3 value) {
        return Apply(_eulerRotation, value, _applyEulerRotation);
    }
    PooledObjectSettings& SetLocalEulerRotation(Engine::Vector3 value) {
        return Apply(_localEulerRotation, value, _applyLocalEulerRotation);
    }
    PooledObjectSettings& SetRotation(Engine::Quaternion value) { return Apply(_rotation, value, _applyRotation); }
    PooledObjectSettings& SetLocalRotation(Engine::Quaternion value) {
        return Apply(_localRotation, value, _applyLocalRotation);
    }
    PooledObjectSettings& SetLocalScale(Engine::Vector3 value) { return Apply(_localScale, value, _applyLocalScale); }
    PooledObjectSettings& SetLocalScale(float uniform) { return SetLocalScale(Engine::Vector3(uniform, uniform, uniform)); }
    PooledObjectSettings& SetParrent(Engine::Ref<Engine::Transform> value) { return Apply(_parrent, value, _applyParrent); }

    bool Activate() const { return _activate; }
    /// A copy counts as in use when active in the hierarchy, rather than active itself.
    bool UseActiveOnHierarchy() const { return _useActiveOnHierarchy; }

    /// Applies the raised settings to `copy` in the documented order.
    void ApplyTo(Engine::GameObject& copy) const;

  private:
    template <typename V>
    PooledObjectSettings& Set(V& field, V value) {
        field = value;
        return *this;
    }
    template <typename V>
    PooledObjectSettings& Apply(V& field, V value, bool& flag) {
        field = value;
        flag = true;
        return *this;
    }

    bool _activate = false;
    bool _useActiveOnHierarchy = false;
    Engine::Vector3 _position;
    bool _applyPosition = false;
    Engine::Vector3 _localPosition;
    bool _applyLocalPosition = false;
    Engine::Vector3 _eulerRotation;
    bool _applyEulerRotation = false;
    Engine::Vector3 _localEulerRotation;
    bool _applyLocalEulerRotation = false;
    Engine::Quaternion _rotation;
    bool _applyRotation = false;
    Engine::Quaternion _localRotation;
    bool _applyLocalRotation = false;
    Engine::Vector3 _localScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    bool _applyLocalScale = false;
    Engine::Ref<Engine::Transform> _parrent;
    bool _applyParrent = false;
};

} // namespace Core::Services::PoolManager
