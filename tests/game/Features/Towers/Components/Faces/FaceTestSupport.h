#pragma once
// A face animator built in code: an animator with the given bool or trigger parameters and the
// helper beside it.
#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Objects/GameObject.h"

#include <string>
#include <vector>

namespace TowerTests {

inline Core::Components::Animations::Impl::AnimatorHelper*
MakeFaceAnimator(Engine::GameObject& owner, const std::vector<std::string>& names,
                 Engine::AnimatorControllerParameterType type) {
    auto* controller = Engine::CreateObject<Engine::AnimatorController>();
    for (const std::string& name : names) {
        controller->parameters.push_back({name, type});
    }
    controller->states = {Engine::AnimatorState{"Idle", {"idle", 1.0f, true, {}}}};
    auto* animator = owner.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return owner.AddComponent<Core::Components::Animations::Impl::AnimatorHelper>();
}

} // namespace TowerTests
