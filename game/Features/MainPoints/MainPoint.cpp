/*
 * Runs the main point's health from Initialize through hits and heals to its fall. Every health
 * change goes through SetHealth, which stores the value, refreshes the bar and text, and below
 * full health selects the damage-state feedback. TakeDamage and Heal add their own one-off
 * feedbacks around that, and TakeDamage also raises the events.
 */
#include "Features/MainPoints/MainPoint.h"

#include <algorithm>

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "engine/Math/Quaternion.h"
#include "engine/Time/Time.h"

namespace Features::MainPoints {

namespace {

void Play(const Engine::Ref<Engine::FeedbackPlayer>& feedback) {
    if (auto* player = feedback.TryGet()) {
        player->Play();
    }
}

} // namespace

void MainPoint::Initialize(float initialHealth) {
    _isDestroyed = false;
    _lastTakeDamageTime = Engine::Time::time();
    // Set before SetHealth, which divides by it to get the fraction shown on the bar.
    _initialHealth = initialHealth;
    SetHealth(initialHealth);
    for (const PercentageToFeedback& entry : _percentageToFeedbacks) {
        if (auto* player = entry.Feedback().TryGet()) {
            Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(
                player->transform(), Core::Data::Constants::SortingOrder::Particles, true);
        }
    }
}

void MainPoint::TakeDamage(float damage) {
    if (_isDestroyed) {
        return;
    }
    const float health = _currentHealth - damage;
    // Kept in a local because an OnDestroyed handler may call Initialize and clear _isDestroyed;
    // the hit that caused the fall must still not raise OnDamaged. With health 30, a hit of 50
    // gives -20, so this is true.
    const bool falls = health <= 0.0f;
    _isDestroyed = falls;
    SetHealth(health);
    if (falls) {
        OnDestroyed.Invoke();
        Play(_destroyFeedback);
    }
    PlayTakeDamageFeedback();
    if (!falls) {
        OnDamaged.Invoke();
    }
}

void MainPoint::Heal(float healAmount) {
    if (healAmount <= 0.0f || _isDestroyed || _currentHealth >= _initialHealth) {
        return;
    }
    PlayHealParticleSystem();
    // With an initial health of 100 and 90 left, a heal of 25 gives min(100, 115), so health stops
    // at 100.
    SetHealth(std::min(_initialHealth, _currentHealth + healAmount));
}

float MainPoint::CurrentHealthPercentage() const {
    return _initialHealth > 0.0f ? _currentHealth / _initialHealth : 0.0f;
}

void MainPoint::SetHealth(float health) {
    _currentHealth = health;
    const float fraction = CurrentHealthPercentage();
    if (auto* ui = _uiComponent.TryGet()) {
        ui->UpdateHealth(fraction, _currentHealth, _initialHealth);
    }
    if (_currentHealth < _initialHealth) {
        UpdateDamageStateFeedbacks(fraction);
    }
}

// Example with thresholds 0.25, 0.5 and 0.75: at a fraction of 0.4 the 0.5 entry plays and the
// others stop; at 0.8 no entry qualifies and all stop.
void MainPoint::UpdateDamageStateFeedbacks(float healthFraction) {
    std::vector<const PercentageToFeedback*> byThreshold;
    for (const PercentageToFeedback& entry : _percentageToFeedbacks) {
        byThreshold.push_back(&entry);
    }
    // The authored list may be in any order. A stable sort lets the entry listed first win when
    // thresholds are equal.
    std::stable_sort(byThreshold.begin(), byThreshold.end(),
                     [](const auto* a, const auto* b) { return a->Percentage() < b->Percentage(); });
    const auto picked = std::find_if(byThreshold.begin(), byThreshold.end(), [healthFraction](const auto* entry) {
        // Entries without a feedback are passed over, so the next higher threshold can take their
        // place.
        return entry->Feedback() && entry->Percentage() >= healthFraction;
    });
    const Engine::FeedbackPlayer* pickedPlayer = picked != byThreshold.end() ? (*picked)->Feedback().TryGet() : nullptr;
    // Walked over a copy: a feedback that plays or stops may reach back into this list.
    const std::vector<PercentageToFeedback> entries = _percentageToFeedbacks;
    for (const PercentageToFeedback& entry : entries) {
        auto* player = entry.Feedback().TryGet();
        if (player == nullptr) {
            continue;
        }
        // Players are compared, not entries, so a player listed under two thresholds is not
        // stopped by its other entry.
        if (player == pickedPlayer) {
            player->Play();
        } else {
            player->Stop();
        }
    }
}

void MainPoint::PlayTakeDamageFeedback() {
    auto* player = _takeDamageFeedback.TryGet();
    // With Initialize at 12.0 s and a delay of 0.6, a hit at 12.5 s is silent and one at 13.0 s
    // plays.
    if (player != nullptr && Engine::Time::time() - _lastTakeDamageTime >= _takeDamageFeedbackDelay) {
        player->Play();
    }
}

void MainPoint::PlayHealParticleSystem() {
    Play(_healFeedback);
    auto* spawnPoint = _healParticleSystemSpawnPoint.TryGet();
    if (!_healParticleSystemPrefab || spawnPoint == nullptr) {
        return;
    }
    Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(_healParticleSystemPrefab, spawnPoint->position(),
                                                            Engine::Quaternion::identity(), &transform());
}

} // namespace Features::MainPoints
