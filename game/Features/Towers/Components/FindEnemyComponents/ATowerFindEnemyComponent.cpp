/*
 * Keeps a tower supplied with targets. EnterRange and ExitRange, meant for derived classes,
 * maintain the range list; the refresh on each Update cleans it and copies entries from it into
 * the free places among the current targets. A chosen enemy stays in the range list, so the two
 * lists overlap. The attack component, reached through the tower component, decides between
 * nearest and random choice and whether ReportShot chooses anew after a volley.
 */
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"

#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Stats/StatCalculator.h"
#include "engine/Math/Random.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace Features::Towers::Components::FindEnemyComponents {

namespace {

using ABattleObject = Bots::Shared::ABattleObject;
using Targets = ATowerFindEnemyComponent::Targets;

// Covers both a reference whose object is gone and an object that still exists but is dead.
bool IsLiveAndAlive(const Engine::Ref<ABattleObject>& target) {
    const ABattleObject* object = target.TryGet();
    return object && object->IsAlive();
}

bool Contains(const Targets& targets, const Engine::Ref<ABattleObject>& target) {
    return std::find(targets.begin(), targets.end(), target) != targets.end();
}

void Remove(Targets& targets, const Engine::Ref<ABattleObject>& target) {
    const auto found = std::find(targets.begin(), targets.end(), target);
    if (found != targets.end()) {
        targets.erase(found);
    }
}

/// Half to even, as the game rounds; a count that is no finite number, or none that fits, is 0.
int RoundTargetCount(float count) {
    // Converting a NaN or an infinity to int is undefined, so both are caught before the cast.
    if (!std::isfinite(count)) {
        return 0;
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(count);
    // The largest int has no exact float and becomes 2147483648, one too many for an int, so the
    // test must be >= to keep that value from the cast.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

} // namespace

void ATowerFindEnemyComponent::Initialize(ATowerComponent& towerComponent) {
    _towerComponent = &towerComponent;
}

int ATowerFindEnemyComponent::GetFinalMaxTargetsCount() const {
    const auto base = static_cast<float>(_initialTargetsCount);
    const Tower* tower = OwningTower();
    const TowerStatsComponent* stats = tower ? tower->StatsComponent().TryGet() : nullptr;
    // Without a tower or its stats the authored count is used as it stands.
    if (!stats) {
        return _initialTargetsCount;
    }
    return RoundTargetCount(Stats::StatCalculator::CalcFinalStat(
        base, Stats::StatType::ExtraTargetCount, stats->AppliedModifiers(), stats->AppliedCritDamageModifiers()));
}

bool ATowerFindEnemyComponent::IsSameTarget(const Engine::Ref<ABattleObject>& target) const {
    return Contains(_currentTargets, target);
}

void ATowerFindEnemyComponent::RefreshCurrentTargets() {
    // Cleaning comes first, and happens even without a tower component, so that dead entries take
    // up no places in the count below.
    RemoveInvalidTargetsInCurrentTargets();
    RemoveInvalidTargetsInRange();
    if (!_towerComponent) {
        return;
    }
    const int maxCount = GetFinalMaxTargetsCount();
    // A maximum that has dropped removes no target already held; it only stops new ones from being
    // added.
    if (static_cast<int>(_currentTargets.size()) >= maxCount) {
        return;
    }
    std::optional<Targets> candidates;
    if (SelectType() == Data::SelectTargetsType::Random) {
        candidates = GetRandomTargetsInRange(maxCount);
    } else {
        candidates = GetNearestTargetsInRange(maxCount);
    }
    if (!candidates) {
        return;
    }
    // Candidates come from the whole range, so some may be held already. Asking for maxCount of
    // them, not just for the free places, leaves enough new ones after those are skipped: with a
    // maximum of 3, A held and B, A, C nearest, the loop adds B and C.
    for (const Engine::Ref<ABattleObject>& candidate : *candidates) {
        if (IsSameTarget(candidate) || static_cast<int>(_currentTargets.size()) >= maxCount) {
            continue;
        }
        _currentTargets.push_back(candidate);
    }
}

void ATowerFindEnemyComponent::ReportShot() {
    if (SelectType() == Data::SelectTargetsType::Random) {
        // The volley's targets must be copied before the clearing below, because the refresh that
        // follows reads this list to prefer other enemies.
        _attackedEnemies.clear();
        for (const Engine::Ref<ABattleObject>& target : _currentTargets) {
            if (IsLiveAndAlive(target)) {
                _attackedEnemies.push_back(target);
            }
        }
    }
    if (UpdateType() == Data::UpdateTargetsType::EachShot) {
        // Clearing first frees every place; a refresh alone would keep the targets that are still
        // valid.
        ClearCurrentTargets();
        RefreshCurrentTargets();
    }
}

ATowerFindEnemyComponent::Targets ATowerFindEnemyComponent::GetNearestTargetsInRange(int maxCount) {
    RemoveInvalidTargetsInRange();
    if (_battleObjectsInAttackRange.empty()) {
        return {};
    }
    SortRangeByDistance();
    // A negative maximum is raised to 0 before the unsigned conversion, which would otherwise turn
    // it into a huge count.
    const auto count = std::min(_battleObjectsInAttackRange.size(), static_cast<std::size_t>(std::max(maxCount, 0)));
    return Targets(_battleObjectsInAttackRange.begin(),
                   _battleObjectsInAttackRange.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<ATowerFindEnemyComponent::Targets> ATowerFindEnemyComponent::GetRandomTargetsInRange(int maxCount) {
    RemoveInvalidTargetsInRange();
    RemoveInvalidAttackedEnemies();
    if (_battleObjectsInAttackRange.empty()) {
        return std::nullopt;
    }
    Targets alive;
    Targets fresh;
    for (const Engine::Ref<ABattleObject>& target : _battleObjectsInAttackRange) {
        if (!IsLiveAndAlive(target)) {
            continue;
        }
        alive.push_back(target);
        if (!Contains(_attackedEnemies, target)) {
            fresh.push_back(target);
        }
    }
    // The enemies not hit last time are used only when they can fill the whole request. With a
    // maximum of 2, A and B hit last and C and D also in range, the pool is C and D; without D,
    // one is not enough and A, B and C all compete.
    const Targets& pool = static_cast<int>(fresh.size()) >= maxCount ? fresh : alive;
    std::vector<std::pair<float, std::size_t>> keys;
    keys.reserve(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        keys.emplace_back(Engine::Random::value(), i);
    }
    // Taking indices in the order of their draws picks at random without choosing the same entry
    // twice.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Targets taken;
    for (const auto& [key, index] : keys) {
        if (static_cast<int>(taken.size()) >= maxCount) {
            break;
        }
        if (IsLiveAndAlive(pool[index])) {
            taken.push_back(pool[index]);
        }
    }
    // A maximum of 0 or below also ends here, as the loop then takes nothing.
    if (taken.empty()) {
        return std::nullopt;
    }
    return taken;
}

bool ATowerFindEnemyComponent::TryGetNearestTargetInRange(Engine::Ref<ABattleObject>& target) {
    // Unset before anything else, so a false return cannot leave the caller with an earlier
    // target.
    target.Reset();
    RemoveInvalidTargetsInRange();
    if (_battleObjectsInAttackRange.empty()) {
        return false;
    }
    SortRangeByDistance();
    target = _battleObjectsInAttackRange.front();
    return true;
}

void ATowerFindEnemyComponent::EnterRange(ABattleObject& target) {
    const Engine::Ref<ABattleObject> entering(&target);
    if (IsSameTarget(entering) || Contains(_battleObjectsInAttackRange, entering)) {
        return;
    }
    const Tower* tower = OwningTower();
    // Without a tower there is nothing to tell an enemy by, so the object is not listed; it takes
    // another EnterRange call to add it later.
    if (!tower || !tower->IsEnemy(entering)) {
        return;
    }
    _battleObjectsInAttackRange.push_back(entering);
}

// _attackedEnemies is left alone, so an enemy that leaves and returns before the next volley still
// counts as hit by the last one.
void ATowerFindEnemyComponent::ExitRange(ABattleObject& target) {
    const Engine::Ref<ABattleObject> leaving(&target);
    Remove(_battleObjectsInAttackRange, leaving);
    Remove(_currentTargets, leaving);
}

void ATowerFindEnemyComponent::RemoveInvalid(Targets& targets) {
    std::erase_if(targets, [](const Engine::Ref<ABattleObject>& target) { return !IsLiveAndAlive(target); });
}

const Tower* ATowerFindEnemyComponent::OwningTower() const {
    if (const ATowerComponent* component = _towerComponent.TryGet()) {
        if (const Tower* tower = component->Tower().TryGet()) {
            return tower;
        }
    }
    // This search lets EnterRange recognise enemies even before Initialize has supplied a tower
    // component.
    return GetComponentInParent<Tower>();
}

Data::SelectTargetsType ATowerFindEnemyComponent::SelectType() const {
    const ATowerComponent* component = _towerComponent.TryGet();
    const auto* attack = component ? component->AttackComponent().TryGet() : nullptr;
    return attack ? attack->SelectTargetsType() : Data::SelectTargetsType::Nearest;
}

// The fallback TargetDestroyed makes ReportShot leave the current targets in place when no attack
// can be reached.
Data::UpdateTargetsType ATowerFindEnemyComponent::UpdateType() const {
    const ATowerComponent* component = _towerComponent.TryGet();
    const auto* attack = component ? component->AttackComponent().TryGet() : nullptr;
    return attack ? attack->UpdateTargetsType() : Data::UpdateTargetsType::TargetDestroyed;
}

void ATowerFindEnemyComponent::SortRangeByDistance() {
    // Distances first, so that the order is a strict one even for positions that are no
    // numbers (those sort last).
    const Engine::Vector3 origin = transform().position();
    std::vector<std::pair<float, Engine::Ref<ABattleObject>>> keyed;
    keyed.reserve(_battleObjectsInAttackRange.size());
    for (const Engine::Ref<ABattleObject>& target : _battleObjectsInAttackRange) {
        const ABattleObject* object = target.TryGet();
        const float distance =
            object ? Engine::Vector3::Distance(origin, object->Position()) : std::numeric_limits<float>::infinity();
        // Distances of 4, NaN and 2 get the keys 4, infinity and 2, giving the order 2, 4,
        // infinity.
        keyed.emplace_back(std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance, target);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The order is written back into the range list itself, so the next sort starts from it and
    // ties keep the places they have here.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        _battleObjectsInAttackRange[i] = keyed[i].second;
    }
}

} // namespace Features::Towers::Components::FindEnemyComponents
