#include "Core/Components/LifeTime/LifeTimeComponent.h"

#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

namespace Core::Components::LifeTime {

void LifeTimeComponent::Run(float time) {
    _time = time;
    _isActive = true;
}

void LifeTimeComponent::FixedUpdate() {
    if (!_isActive) {
        return;
    }
    _time -= Engine::Time::fixedDeltaTime();
    if (_time <= 0.0f) {
        // Repeating the request before the frame ends is harmless.
        Engine::Object::Destroy(&gameObject());
    }
}

} // namespace Core::Components::LifeTime
