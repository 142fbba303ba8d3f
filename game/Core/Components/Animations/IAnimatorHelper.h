#pragma once
#include "engine/Animation/Animator.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Core::Components::Animations {

/// The narrow way game code drives an engine animator.
class IAnimatorHelper {
  public:
    virtual ~IAnimatorHelper() = default;
    /// Sets the named trigger parameter.
    virtual void PlayTrigger(const std::string& trigger) = 0;
    /// Writes the named bool parameter only when it differs from `value`.
    virtual void SetBool(const std::string& name, bool value) = 0;
    /// The driven animator; unset when there is none.
    virtual Engine::Ref<Engine::Animator> Animator() = 0;
};

} // namespace Core::Components::Animations
