#pragma once
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics/ITriggerReceiver.h"

namespace Core::Components {

/// Sets the animator's bool "IsPlayerIn" while a collider whose object carries a collision relay
/// with the trigger tag stands in this object's trigger zone. Any such collider leaving clears
/// it, even when another one is still inside.
class AnimatorTriggerOnTag final : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    static constexpr const char* IsPlayerInBoolParameter = "IsPlayerIn";

    /// Writes the animator's "IsPlayerIn"; nothing without an animator.
    void SetIsPlayerIn(bool value);
    bool IsPlayerIn() const { return _isPlayerIn; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    bool WantsTriggerStay() const override { return true; }
    void OnTriggerExit(Engine::Collider& other) override;

    void SetAnimator(Engine::Ref<Engine::Animator> animator) { _animator = animator; }
    void SetTriggerTag(std::string tag) { _triggerTag = std::move(tag); }

    static void Describe(Engine::FieldList<AnimatorTriggerOnTag>& fields) {
        fields.Field("_animator", &AnimatorTriggerOnTag::_animator).Field("_triggerTag", &AnimatorTriggerOnTag::_triggerTag);
    }

  private:
    bool IsTaggedRelay(const Engine::Collider& other) const;

    Engine::Ref<Engine::Animator> _animator;
    std::string _triggerTag = "Player";
    bool _isPlayerIn = false;
};

} // namespace Core::Components
