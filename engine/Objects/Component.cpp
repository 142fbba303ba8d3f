/*
 * Answers a component's transform and tag queries by forwarding them to the game object it is
 * attached to.
 */
#include "engine/Objects/Component.h"

#include "engine/Objects/GameObject.h"

namespace Engine {

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

} // namespace Engine
