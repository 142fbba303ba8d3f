#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"

#include <algorithm>
#include <cstddef>

namespace Features::Bots::FindTargetComponents {

using Shared::ABattleObject;
using TargetRef = Engine::Ref<ABattleObject>;

namespace {

bool Contains(const AFindTargetComponent::TargetList& list, const TargetRef& target) {
    return std::find(list.begin(), list.end(), target) != list.end();
}

} // namespace

TargetRef AFindTargetComponent::CurrentTarget() const {
    return _currentTargets.empty() ? TargetRef{} : _currentTargets.front();
}

bool AFindTargetComponent::IsSameTarget(const TargetRef& target) const {
    return Contains(_currentTargets, target);
}

bool AFindTargetComponent::IsTargetInAngerRange(const TargetRef& target) const {
    return Contains(_battleObjectsInAngerRange, target);
}

void AFindTargetComponent::ClearBattleObjectsInAttackRange() {
    CleanList(_battleObjectsInAttackRange);
}

void AFindTargetComponent::ClearBattleObjectsInAngerRange() {
    CleanList(_battleObjectsInAngerRange);
}

bool AFindTargetComponent::TryGetNearestTargetInAngerRange(TargetRef& target) {
    return TryGetNearest(_battleObjectsInAngerRange, target);
}

bool AFindTargetComponent::TryGetNearestTargetInAttackRange(TargetRef& target) {
    return TryGetNearest(_battleObjectsInAttackRange, target);
}

AFindTargetComponent::TargetList AFindTargetComponent::GetNearestTargetsInAttackRange(int maxCount) {
    TargetList nearest;
    CollectNearestInAttackRange(maxCount, nearest);
    return nearest;
}

void AFindTargetComponent::CollectNearestInAttackRange(int maxCount, TargetList& nearest) {
    ClearBattleObjectsInAttackRange();
    nearest.clear();
    if (_battleObjectsInAttackRange.empty() || maxCount <= 0) {
        return;
    }
    const Engine::Vector3 origin = transform().position();
    _byDistance.clear();
    for (std::size_t i = 0; i < _battleObjectsInAttackRange.size(); ++i) {
        const float distance = Engine::Vector3::Distance(origin, _battleObjectsInAttackRange[i]->Position());
        _byDistance.emplace_back(distance, i);
    }
    std::stable_sort(_byDistance.begin(), _byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t count = std::min(_byDistance.size(), static_cast<std::size_t>(maxCount));
    for (std::size_t i = 0; i < count; ++i) {
        nearest.push_back(_battleObjectsInAttackRange[_byDistance[i].second]);
    }
}

void AFindTargetComponent::RaiseTargetFound(const TargetRef& target) {
    if (IsValid(target)) {
        TargetFound.Invoke(target);
    }
}

void AFindTargetComponent::RaiseTargetLost(const TargetRef& target) {
    if (target) {
        TargetLost.Invoke(target);
    }
}

void AFindTargetComponent::Update() {
    DropLostTargets();
    if (static_cast<int>(_currentTargets.size()) >= InitialTargetsCount()) {
        return;
    }
    ClearBattleObjectsInAttackRange();
    ClearBattleObjectsInAngerRange();
    TopUpTargets();
}

bool AFindTargetComponent::IsOwnTeam(const ABattleObject& object) const {
    const ABattleObject* owner = _owner.TryGet();
    return owner == nullptr || object.Team() == owner->Team();
}

void AFindTargetComponent::DropCurrentTarget(const TargetRef& target) {
    const auto found = std::find(_currentTargets.begin(), _currentTargets.end(), target);
    if (found == _currentTargets.end()) {
        return;
    }
    _currentTargets.erase(found);
    RaiseTargetLost(target);
}

bool AFindTargetComponent::IsValid(const TargetRef& target) const {
    const ABattleObject* owner = _owner.TryGet();
    return owner != nullptr && owner->IsValidTarget(target);
}

void AFindTargetComponent::CleanList(TargetList& list) const {
    list.erase(std::remove_if(list.begin(), list.end(), [this](const TargetRef& entry) { return !IsValid(entry); }),
               list.end());
}

bool AFindTargetComponent::TryGetNearest(TargetList& list, TargetRef& target) {
    CleanList(list);
    target = TargetRef{};
    if (list.empty()) {
        return false;
    }
    const Engine::Vector3 origin = transform().position();
    float best = Engine::Vector3::Distance(origin, list.front()->Position());
    target = list.front();
    for (std::size_t i = 1; i < list.size(); ++i) {
        const float distance = Engine::Vector3::Distance(origin, list[i]->Position());
        if (distance < best) {
            best = distance;
            target = list[i];
        }
    }
    return true;
}

// Walked from the last entry down, each removal before its report: a lost handler may change
// the list, so every step re-reads its bounds.
void AFindTargetComponent::DropLostTargets() {
    for (std::size_t i = _currentTargets.size(); i-- > 0;) {
        if (i >= _currentTargets.size()) {
            continue;
        }
        const TargetRef entry = _currentTargets[i];
        if (IsValid(entry) && Contains(_battleObjectsInAttackRange, entry)) {
            continue;
        }
        _currentTargets.erase(_currentTargets.begin() + static_cast<std::ptrdiff_t>(i));
        RaiseTargetLost(entry);
    }
}

// Into a kept buffer, so that a frame's selection allocates nothing once the buffers have grown.
// Found handlers run inside the walk; nothing they can reach touches this buffer.
void AFindTargetComponent::TopUpTargets() {
    const int capacity = InitialTargetsCount();
    CollectNearestInAttackRange(capacity, _candidates);
    for (const TargetRef& candidate : _candidates) {
        if (IsSameTarget(candidate) || static_cast<int>(_currentTargets.size()) >= capacity) {
            continue;
        }
        _currentTargets.push_back(candidate);
        RaiseTargetFound(candidate);
    }
}

} // namespace Features::Bots::FindTargetComponents
