/*
 * Drives a bot's health bar and creates its floating numbers, merging close hits into one.
 * ShowDamage adds to a running sum and restarts a delayed routine; that routine or
 * ForceShowAccumulatedDamage takes the sum, zeroes it and creates the number. Experience bypasses
 * the sum.
 */
#include "Features/Bots/UiComponents/DefaultBotStatsUiComponent.h"

#include "engine/Assets/Instantiate.h"
#include "engine/Objects/GameObject.h"

namespace Features::Bots::UiComponents {

void DefaultBotStatsUiComponent::UpdateHealth(float healthPercentage) {
    Engine::Slider* bar = _healthBar.TryGet();
    if (bar == nullptr) {
        return;
    }
    bar->SetValue(healthPercentage);
    // With hiding on, 0.99 shows the bar and 1 hides it.
    bar->gameObject().SetActive(healthPercentage < 1.0f || !_hideHealthBarWhenFull);
}

void DefaultBotStatsUiComponent::ShowDamage(float damage) {
    if (!_damageUiComponentPrefab) {
        return;
    }
    _accumulatedDamage += damage;
    // Each hit restarts the wait: 5 at 0 s and 7 at 0.1 s give one 12 at about 0.3 s.
    StopPendingDisplay();
    _damageAccumulationCoroutine = StartCoroutine(ShowAccumulatedDamageLater());
}

void DefaultBotStatsUiComponent::ForceShowAccumulatedDamage() {
    // The negated test also returns on NaN.
    if (!(_accumulatedDamage > 0.0f)) {
        return;
    }
    StopPendingDisplay();
    const float damage = _accumulatedDamage;
    _accumulatedDamage = 0.0f;
    ShowDamageNumber(damage);
}

void DefaultBotStatsUiComponent::ShowExp(float exp) {
    if (!_expUiComponentPrefab) {
        return;
    }
    auto* number = Engine::Instantiate(_expUiComponentPrefab);
    number->transform().SetPosition(transform().position());
    number->ShowValue(exp);
}

void DefaultBotStatsUiComponent::OnDestroy() {
    // A sum still waiting is dropped here, not shown.
    StopPendingDisplay();
}

Engine::Routine DefaultBotStatsUiComponent::ShowAccumulatedDamageLater() {
    co_await Engine::WaitForSeconds{DAMAGE_ACCUMULATION_TIME};
    const float damage = _accumulatedDamage;
    _accumulatedDamage = 0.0f;
    // Drops the handle of this nearly finished routine, so the next StopPendingDisplay finds
    // nothing to stop.
    _damageAccumulationCoroutine = {};
    ShowDamageNumber(damage);
}

void DefaultBotStatsUiComponent::StopPendingDisplay() {
    if (_damageAccumulationCoroutine.IsSet()) {
        StopCoroutine(_damageAccumulationCoroutine);
        _damageAccumulationCoroutine = {};
    }
}

void DefaultBotStatsUiComponent::ShowDamageNumber(float damage) {
    if (!_damageUiComponentPrefab) {
        return;
    }
    auto* number = Engine::Instantiate(_damageUiComponentPrefab);
    // Placed before ShowValue, because the animation computes its rise target from the position it
    // finds.
    number->transform().SetPosition(transform().position());
    number->ShowValue(damage);
}

} // namespace Features::Bots::UiComponents
