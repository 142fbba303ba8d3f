#include "Features/Bots/FindTargetComponents/RangeFindTargetComponent.h"

#include <algorithm>
#include <span>

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

namespace Features::Bots::FindTargetComponents {

void RangeFindTargetComponent::LateUpdate() {
    RefreshAttackList();
    AFindTargetComponent::Update();
}

void RangeFindTargetComponent::RefreshAttackList() {
    TargetList& attack = AttackList();
    attack.clear();
    const std::int32_t found =
        Engine::Physics::OverlapSphereNonAlloc(transform().position(), CheckRadius(), std::span(_overlapBuffer));
    for (std::int32_t i = 0; i < found; ++i) {
        const Engine::Collider* collider = _overlapBuffer[static_cast<std::size_t>(i)];
        auto* object = collider ? collider->gameObject().GetComponent<Shared::ABattleObject>() : nullptr;
        if (object == nullptr || !object->IsAlive() || IsOwnTeam(*object)) {
            continue;
        }
        const Engine::Ref<Shared::ABattleObject> handle(object);
        if (std::find(attack.begin(), attack.end(), handle) == attack.end()) {
            attack.push_back(handle);
        }
    }
}

} // namespace Features::Bots::FindTargetComponents
