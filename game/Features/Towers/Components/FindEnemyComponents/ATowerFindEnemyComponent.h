#pragma once
// A tower's target finder. It lives on the tower base for the whole level and keeps three
// lists: the enemies inside the attack range (in order of entry), the current targets (never
// more than the maximum count at the time they were added) and the targets of the last volley
// (for random selection). Targets are chosen only once the tower has handed it a tower
// component, whose attack settings say how (SelectTargetsType) and when (UpdateTargetsType).
//
// Choice rules:
//  - The maximum count is the tower's ExtraTargetCount stat of `_initialTargetsCount`, rounded
//    half to even, computed afresh at every use; a count that is not a finite number gives 0.
//  - Nearest: a stable sort by 3D distance from the finder, so equal distances keep the order
//    of entry.
//  - Random: one uniform draw in [0, 1] per pooled object, in pool order, then a stable sort by
//    it; the pool is the enemies the last volley did not hit when there are enough of them,
//    otherwise every live enemy in range.
// Dead, destroyed and missing entries are removed by the clean-up passes and never chosen.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Data/SelectTargetsType.h"
#include "Features/Towers/Data/UpdateTargetsType.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

#include <optional>
#include <vector>

namespace Features::Towers::Components {
class ATowerComponent;
class Tower;
} // namespace Features::Towers::Components

namespace Features::Towers::Components::FindEnemyComponents {

class ATowerFindEnemyComponent : public Engine::Behaviour {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;
    using Targets = std::vector<Engine::Ref<ABattleObject>>;

    /// Called by the tower on SetTower and UpgradeTower; the lists stay as they are.
    void Initialize(ATowerComponent& towerComponent);

    int GetFinalMaxTargetsCount() const;
    /// The target is one of the current targets.
    bool IsSameTarget(const Engine::Ref<ABattleObject>& target) const;
    /// Drops invalid entries, then fills the free places of the current targets.
    void RefreshCurrentTargets();
    void ForceUpdateTargets() { RefreshCurrentTargets(); }
    /// After a volley: remembers its targets for random selection and, with EachShot, chooses
    /// anew.
    void ReportShot();
    void ClearCurrentTargets() { _currentTargets.clear(); }

    /// Up to maxCount range entries, nearest first (never null).
    Targets GetNearestTargetsInRange(int maxCount);
    /// Up to maxCount random range entries; none when the range is empty or nothing was taken.
    std::optional<Targets> GetRandomTargetsInRange(int maxCount);
    /// The nearest range entry; false (and an unset target) when the range is empty.
    bool TryGetNearestTargetInRange(Engine::Ref<ABattleObject>& target);

    void RemoveInvalidTargetsInRange() { RemoveInvalid(_battleObjectsInAttackRange); }
    void RemoveInvalidTargetsInCurrentTargets() { RemoveInvalid(_currentTargets); }
    void RemoveInvalidAttackedEnemies() { RemoveInvalid(_attackedEnemies); }

    const Targets& BattleObjectsInAttackRange() const { return _battleObjectsInAttackRange; }
    Engine::Ref<ATowerComponent> TowerComponent() const { return _towerComponent; }
    /// Iterate over a copy when the loop may lead to a refresh (a volley reports its shot).
    const Targets& CurrentTargets() const { return _currentTargets; }
    const Targets& AttackedEnemies() const { return _attackedEnemies; }
    bool AnyTarget() const { return !_currentTargets.empty(); }

    int InitialTargetsCount() const { return _initialTargetsCount; }
    void SetInitialTargetsCount(int count) { _initialTargetsCount = count; }

    void Update() override { RefreshCurrentTargets(); }

    static void Describe(Engine::FieldList<ATowerFindEnemyComponent>& fields) {
        fields.Field("_initialTargetsCount", &ATowerFindEnemyComponent::_initialTargetsCount);
    }

  protected:
    ATowerFindEnemyComponent() = default;

    /// An enemy came into range: listed once, unless already a current target or not an enemy.
    void EnterRange(ABattleObject& target);
    /// An object left the range: out of the range list and of the current targets.
    void ExitRange(ABattleObject& target);

  private:
    static void RemoveInvalid(Targets& targets);
    /// The tower this finder serves: its component's, else the one on its own object.
    const Tower* OwningTower() const;
    Data::SelectTargetsType SelectType() const;
    Data::UpdateTargetsType UpdateType() const;
    /// The stable nearest-first order of the range list.
    void SortRangeByDistance();

    int _initialTargetsCount = 1;
    Engine::Ref<ATowerComponent> _towerComponent;
    Targets _battleObjectsInAttackRange;
    Targets _currentTargets;
    Targets _attackedEnemies;
};

} // namespace Features::Towers::Components::FindEnemyComponents
