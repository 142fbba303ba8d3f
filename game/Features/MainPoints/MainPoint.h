#pragma once
// The main point keeps its health, shows it on its bar and text, and plays feedbacks that grow
// with the damage taken: of the damage states, the one with the lowest threshold at or above
// the current health fraction plays and all others stop.
//
// Its life runs from Initialize to its fall, the hit that brings health to 0 or less. The fall
// is reported once: the main point counts as fallen before OnDestroyed is raised, so a handler
// that hits it again is ignored. A fallen main point takes no damage and no heal until the next
// Initialize, and still counts as alive for attackers.
#include <vector>

#include "Features/MainPoints/AMainPoint.h"
#include "Features/MainPoints/MainPointUiComponent.h"
#include "Features/MainPoints/PercentageToFeedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Features::MainPoints {

class MainPoint final : public AMainPoint {
public:
    /// Raised by the hit that brings health to 0 or less; once per Initialize.
    Engine::Event<> OnDestroyed;
    /// Raised after each hit that leaves health above 0.
    Engine::Event<> OnDamaged;

    /// Starts a new life with full health. Hits within the grace time after it play no
    /// take-damage feedback. An initial health of 0 or less shows an empty bar; the first hit
    /// then brings the fall.
    void Initialize(float initialHealth);
    /// No lower bound and no check of the sign; ignored after the fall.
    void TakeDamage(float damage) override;
    /// Ignored for an amount of 0 or less, after the fall and at full health; never above full.
    void Heal(float healAmount) override;
    /// Effects over time do not apply to the main point.
    void AddEffect(DamageEffect) override {}

    float CurrentHealth() const { return _currentHealth; }
    float InitialHealth() const { return _initialHealth; }
    /// Current over initial health; 0 when the initial health is 0 or less.
    float CurrentHealthPercentage() const;

    /// For main points built in code; content assigns these through the level template.
    void SetTakeDamageFeedback(Engine::Ref<Engine::FeedbackPlayer> feedback) { _takeDamageFeedback = feedback; }
    void SetTakeDamageFeedbackDelay(float seconds) { _takeDamageFeedbackDelay = seconds; }
    void SetDestroyFeedback(Engine::Ref<Engine::FeedbackPlayer> feedback) { _destroyFeedback = feedback; }
    void SetHealFeedback(Engine::Ref<Engine::FeedbackPlayer> feedback) { _healFeedback = feedback; }
    void SetPercentageToFeedbacks(std::vector<PercentageToFeedback> feedbacks) { _percentageToFeedbacks = std::move(feedbacks); }
    void SetUiComponent(Engine::Ref<MainPointUiComponent> uiComponent) { _uiComponent = uiComponent; }
    void SetHealParticleSystem(Engine::PrefabRef<Engine::ParticleSystem> prefab, Engine::Ref<Engine::Transform> spawnPoint) {
        _healParticleSystemPrefab = prefab;
        _healParticleSystemSpawnPoint = spawnPoint;
    }

    static void Describe(Engine::FieldList<MainPoint>& fields) {
        fields.Inherit<AMainPoint>()
            .Field("_takeDamageFeedback", &MainPoint::_takeDamageFeedback)
            .Field("_takeDamageFeedbackDelay", &MainPoint::_takeDamageFeedbackDelay)
            .Field("_destroyFeedback", &MainPoint::_destroyFeedback)
            .Field("_healFeedback", &MainPoint::_healFeedback)
            .Field("_percentageToFeedbacks", &MainPoint::_percentageToFeedbacks)
            .Field("_uiComponent", &MainPoint::_uiComponent)
            .Field("_healParticleSystemPrefab", &MainPoint::_healParticleSystemPrefab)
            .Field("_healParticleSystemSpawnPoint", &MainPoint::_healParticleSystemSpawnPoint);
    }

private:
    void SetHealth(float health);
    void UpdateDamageStateFeedbacks(float healthFraction);
    void PlayTakeDamageFeedback();
    void PlayHealParticleSystem();

    Engine::Ref<Engine::FeedbackPlayer> _takeDamageFeedback;
    float _takeDamageFeedbackDelay = 0.6f;
    Engine::Ref<Engine::FeedbackPlayer> _destroyFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _healFeedback;
    std::vector<PercentageToFeedback> _percentageToFeedbacks;
    Engine::Ref<MainPointUiComponent> _uiComponent;
    Engine::PrefabRef<Engine::ParticleSystem> _healParticleSystemPrefab;
    Engine::Ref<Engine::Transform> _healParticleSystemSpawnPoint;
    float _currentHealth = 0.0f;
    float _initialHealth = 0.0f;
    bool _isDestroyed = false;
    /// Game time of Initialize, seconds.
    float _lastTakeDamageTime = 0.0f;
};

} // namespace Features::MainPoints
