/*
 * Places a copy and then switches it on or off, writing only those placement values whose apply
 * flag is raised.
 */
#include "Core/Services/PoolManager/PooledObjectSettings.h"

#include "engine/Objects/GameObject.h"

namespace Core::Services::PoolManager {

void PooledObjectSettings::ApplyTo(Engine::GameObject& copy) const {
    Engine::Transform& transform = copy.transform();
    // The parent goes first because the local values below are relative to it.
    if (_applyParrent) {
        // An absent parent puts the copy at the root, as a null parent would.
        transform.SetParent(_parrent.TryGet(), true);
    }
    if (_applyPosition) {
        transform.SetPosition(_position);
    }
    // Written after the world position, so the local one wins when both are set.
    if (_applyLocalPosition) {
        transform.SetLocalPosition(_localPosition);
    }
    if (_applyEulerRotation) {
        transform.SetEulerAngles(_eulerRotation);
    }
    if (_applyLocalEulerRotation) {
        transform.SetLocalEulerAngles(_localEulerRotation);
    }
    if (_applyRotation) {
        transform.SetRotation(_rotation);
    }
    if (_applyLocalRotation) {
        transform.SetLocalRotation(_localRotation);
    }
    if (_applyLocalScale) {
        transform.SetLocalScale(_localScale);
    }
    // Has no apply flag: default settings deactivate the copy.
    copy.SetActive(_activate);
}

} // namespace Core::Services::PoolManager
