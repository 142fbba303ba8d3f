/*
 * Mirrors the presence of a tagged relay in the trigger zone into an animator bool. Enter and stay
 * set it, exit clears it, and all three pass the same relay check. _isPlayerIn is written only
 * together with the animator, so it keeps its last value while there is none.
 */
#include "Core/Components/AnimatorTriggerOnTag.h"

#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"

namespace Core::Components {

void AnimatorTriggerOnTag::SetIsPlayerIn(bool value) {
    Engine::Animator* animator = _animator.TryGet();
    if (!animator) {
        return;
    }
    animator->SetBool(IsPlayerInBoolParameter, value);
    _isPlayerIn = value;
}

void AnimatorTriggerOnTag::OnTriggerEnter(Engine::Collider& other) {
    if (IsTaggedRelay(other)) {
        SetIsPlayerIn(true);
    }
}

// Repeating the enter step sets the bool again when one relay's exit cleared it while another is
// still inside.
void AnimatorTriggerOnTag::OnTriggerStay(Engine::Collider& other) { OnTriggerEnter(other); }

void AnimatorTriggerOnTag::OnTriggerExit(Engine::Collider& other) {
    if (IsTaggedRelay(other)) {
        SetIsPlayerIn(false);
    }
}

bool AnimatorTriggerOnTag::IsTaggedRelay(const Engine::Collider& other) const {
    const auto* relay = other.gameObject().GetComponent<Collisions::CollisionHandleComponent>();
    return relay && relay->gameObject().CompareTag(_triggerTag);
}

} // namespace Core::Components
