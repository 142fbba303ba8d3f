/*
 * Tracks which enemy battle objects stand in a trigger zone and counts down the zone's optional
 * lifetime. Trigger callbacks resolve a collider to its battle object, update the list and then
 * notify the derived zone through the enter and exit hooks. Deaths inside the zone are not noticed
 * here by themselves: a derived class has to call CleanupDeadTargets.
 */
#include "Features/AreaEffects/Components/AAreaEffectComponent.h"

#include <algorithm>

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Time/Time.h"

namespace Features::AreaEffects::Components {

void AAreaEffectComponent::SetLifeTime(float seconds) {
    _lifeTime = seconds;
    _useLifeTime = true;
}

bool AAreaEffectComponent::IsValidTarget(const Engine::Ref<BattleObject>& target) const {
    const BattleObject* object = target.TryGet();
    return object != nullptr && object->IsAlive() && object->Team() != _team;
}

void AAreaEffectComponent::Start() {
    OnEffectStart();
}

void AAreaEffectComponent::Update() {
    if (!_useLifeTime) {
        return;
    }
    if (_lifeTime > 0.0f) {
        _lifeTime -= Engine::Time::deltaTime();
    }
    // Checked after the subtraction, so the zone goes in the frame the time runs out: 0.5 s at 0.2
    // s per frame ends on the third update.
    if (_lifeTime <= 0.0f) {
        Engine::Object::Destroy(&gameObject());
    }
}

void AAreaEffectComponent::OnDestroy() {
    OnEffectStop();
}

void AAreaEffectComponent::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Ref<BattleObject> target = FindBattleObject(other);
    // An object with several solid colliders can enter more than once, and the Contains check
    // keeps it to one entry and one notification.
    if (IsValidTarget(target) && !Contains(target)) {
        _targetsInZone.push_back(target);
        OnTargetEnterZone(target);
    }
}

void AAreaEffectComponent::OnTriggerExit(Engine::Collider& other) {
    const Engine::Ref<BattleObject> target = FindBattleObject(other);
    const auto found = std::find(_targetsInZone.begin(), _targetsInZone.end(), target);
    // Validity is not asked here, so a target that died inside can still leave the list.
    if (target && found != _targetsInZone.end()) {
        _targetsInZone.erase(found);
        OnTargetExitZone(target);
    }
}

void AAreaEffectComponent::CleanupDeadTargets() {
    // Walking backwards means an erase shifts just the entries already visited.
    for (std::size_t i = _targetsInZone.size(); i-- > 0;) {
        if (i >= _targetsInZone.size()) {
            continue; // an exit handler shortened the list
        }
        // Held as a copy because the erase below would leave a reference into the list pointing at
        // the wrong entry.
        const Engine::Ref<BattleObject> target = _targetsInZone[i];
        const BattleObject* object = target.TryGet();
        if (object != nullptr && object->IsAlive()) {
            continue;
        }
        _targetsInZone.erase(_targetsInZone.begin() + static_cast<std::ptrdiff_t>(i));
        if (object != nullptr) {
            OnTargetExitZone(target);
        }
    }
}

Engine::Ref<AAreaEffectComponent::BattleObject> AAreaEffectComponent::FindBattleObject(const Engine::Collider& collider) {
    if (collider.isTrigger()) {
        return {};
    }
    return collider.gameObject().GetComponentInParent<BattleObject>(true);
}

bool AAreaEffectComponent::Contains(const Engine::Ref<BattleObject>& target) const {
    return std::find(_targetsInZone.begin(), _targetsInZone.end(), target) != _targetsInZone.end();
}

} // namespace Features::AreaEffects::Components
