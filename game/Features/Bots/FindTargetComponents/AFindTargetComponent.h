#pragma once
// A bot's target finder keeps three lists of enemy battle objects: those in its attack range,
// those in its wider anger range (both in order of arrival), and its current targets, the ones
// it attacks (in the order they were chosen, no duplicates). Concrete finders fill the two
// range lists; the selection of current targets is common and runs every frame:
//
//  1. A current target that is no longer a valid target (gone, dead, same team) or no longer in
//     the attack list is dropped, and then reported lost, so a lost handler no longer finds it
//     among the current targets. Keeping a target that left the range would have a bot strike
//     at any distance.
//  2. While fewer than the template's count are current, the nearest enemies of the attack
//     list that are not yet current are added, nearest first (a stable order: at equal
//     distance the earlier arrival wins), each reported found. A chosen target is never
//     replaced by a nearer newcomer.
//
// Distances are measured from the finder's own object, which may be a child of the bot.
#include <cstdint>
#include <vector>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::FindTargetComponents {

class AFindTargetComponent : public Engine::Behaviour {
public:
    using TargetList = std::vector<Engine::Ref<Shared::ABattleObject>>;

    /// Raised for each new current target.
    Engine::Event<Engine::Ref<Shared::ABattleObject>> TargetFound;
    /// Raised for each target taken out of the current targets, after it was taken out.
    Engine::Event<Engine::Ref<Shared::ABattleObject>> TargetLost;

    /// The bot's Initialize makes it the owner, whose team decides who counts as an enemy.
    void Initialize(Shared::ABattleObject* owner) { _owner = owner; }
    const Engine::Ref<Shared::ABattleObject>& Owner() const { return _owner; }

    const TargetList& BattleObjectsInAttackRange() const { return _battleObjectsInAttackRange; }
    const TargetList& BattleObjectsInAngerRange() const { return _battleObjectsInAngerRange; }
    /// The live list; attacks walk it when they land.
    const TargetList& CurrentTargets() const { return _currentTargets; }
    bool AnyTarget() const { return !_currentTargets.empty(); }
    /// The first current target; unset when there is none.
    Engine::Ref<Shared::ABattleObject> CurrentTarget() const;
    bool IsSameTarget(const Engine::Ref<Shared::ABattleObject>& target) const;
    /// Whether `target` is in the anger list as it stands (no clean-up first).
    bool IsTargetInAngerRange(const Engine::Ref<Shared::ABattleObject>& target) const;

    /// Removes every entry that is not a valid target of the owner, keeping the others' order.
    void ClearBattleObjectsInAttackRange();
    void ClearBattleObjectsInAngerRange();
    /// Cleans the anger list, then gives its entry nearest to the finder; false when empty.
    bool TryGetNearestTargetInAngerRange(Engine::Ref<Shared::ABattleObject>& target);
    bool TryGetNearestTargetInAttackRange(Engine::Ref<Shared::ABattleObject>& target);
    /// Cleans the attack list, then gives at most `maxCount` of its entries, nearest first.
    TargetList GetNearestTargetsInAttackRange(int maxCount);
    int GetFinalMaxTargetsCount() const { return InitialTargetsCount(); }

    /// Raises TargetFound only for a valid target of the owner.
    void RaiseTargetFound(const Engine::Ref<Shared::ABattleObject>& target);
    /// Raises TargetLost for a target that still exists.
    void RaiseTargetLost(const Engine::Ref<Shared::ABattleObject>& target);

    /// Most current targets at a time; never below 1.
    int InitialTargetsCount() const { return _initialTargetsCount < 1 ? 1 : _initialTargetsCount; }
    /// For finders built in code; content sets the count through the template.
    void SetInitialTargetsCount(int count) { _initialTargetsCount = count; }

    /// The selection of current targets (see the top of this file).
    void Update() override;

    static void Describe(Engine::FieldList<AFindTargetComponent>& fields) {
        fields.Field("_initialTargetsCount", &AFindTargetComponent::_initialTargetsCount);
    }

protected:
    AFindTargetComponent() = default;

    /// For the concrete finders, which fill the range lists.
    TargetList& AttackList() { return _battleObjectsInAttackRange; }
    TargetList& AngerList() { return _battleObjectsInAngerRange; }
    TargetList& CurrentList() { return _currentTargets; }
    bool IsOwnTeam(const Shared::ABattleObject& object) const;
    /// Takes `target` out of the current targets and reports it lost; nothing if it was not one.
    void DropCurrentTarget(const Engine::Ref<Shared::ABattleObject>& target);

private:
    bool IsValid(const Engine::Ref<Shared::ABattleObject>& target) const;
    void CleanList(TargetList& list) const;
    bool TryGetNearest(TargetList& list, Engine::Ref<Shared::ABattleObject>& target);
    void CollectNearestInAttackRange(int maxCount, TargetList& nearest);
    void DropLostTargets();
    void TopUpTargets();

    std::int32_t _initialTargetsCount = 1;
    Engine::Ref<Shared::ABattleObject> _owner;
    TargetList _battleObjectsInAngerRange;
    TargetList _battleObjectsInAttackRange;
    TargetList _currentTargets;
    std::vector<std::pair<float, std::size_t>> _byDistance; // scratch of the nearest-first sort
    TargetList _candidates;                                 // scratch of the frame's selection
};

} // namespace Features::Bots::FindTargetComponents
