#pragma once
// A zone on the ground that acts on the battle objects of other teams standing in it. The
// zone's object carries a trigger collider; the zone keeps the valid objects inside it in
// arrival order, without duplicates, and the concrete zones decide what to do with them.
//
// Only solid colliders count as an object's presence: a bot's sensing volumes (its attack and
// anger ranges) are triggers on its children and would otherwise put a bot in the zone while
// it is still metres away, and take it out again while it still stands inside.
//
// The spawner gives the zone its team and, optionally, a lifetime; without one the zone stays
// until something destroys it.
#include <vector>

#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/Shared/Team.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
}

namespace Features::AreaEffects::Components {

class AAreaEffectComponent : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    using Team = Features::Bots::Shared::Team;
    using BattleObject = Features::Bots::Shared::ABattleObject;
    using TargetList = std::vector<Engine::Ref<BattleObject>>;

    /// Objects of this team are never affected.
    void SetTeam(Team team) { _team = team; }
    Team team() const { return _team; }
    /// Starts the countdown: the zone destroys its own object once `seconds` of game time ran out
    /// (0 or less: at the next frame).
    void SetLifeTime(float seconds);
    float LifeTime() const { return _lifeTime; }
    bool UseLifeTime() const { return _useLifeTime; }
    /// The affected objects inside the volume, in arrival order.
    const TargetList& TargetsInZone() const { return _targetsInZone; }

    /// Exists, is alive and fights on another team than the zone.
    virtual bool IsValidTarget(const Engine::Ref<BattleObject>& target) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::FieldList<AAreaEffectComponent>& fields) {
        fields.Field("_team", &AAreaEffectComponent::_team);
    }

protected:
    AAreaEffectComponent() = default;

    virtual void OnEffectStart() = 0;
    virtual void OnEffectStop() = 0;
    virtual void OnTargetEnterZone(const Engine::Ref<BattleObject>& target) = 0;
    virtual void OnTargetExitZone(const Engine::Ref<BattleObject>& target) = 0;

    /// Drops, last to first, every entry that is gone or dead; one that still exists is
    /// reported through OnTargetExitZone.
    void CleanupDeadTargets();

private:
    static Engine::Ref<BattleObject> FindBattleObject(const Engine::Collider& collider);
    bool Contains(const Engine::Ref<BattleObject>& target) const;

    Team _team = Team::PlayerTeam;
    float _lifeTime = 0.5f;
    bool _useLifeTime = false;
    TargetList _targetsInZone;
};

} // namespace Features::AreaEffects::Components
