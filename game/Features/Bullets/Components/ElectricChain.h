#pragma once
// The object an electric attack leaves behind: it strikes a fixed list of links (the first
// target, then the hops the attack found) for a duration, with damage ticks that fall by
// ChainDamageMultiplier per link index, zigzag lines redrawn many times a second, impact and
// spark particles, and at the end hands out continuous effects and fades its lines out before
// it removes itself.
//
// Five routines of this object do the work: the main one counts the duration in 0.1 s steps of
// game time and runs the ticks, the impact particles and the redraws beside it; the fade-out
// follows. Links are weak handles: a link that dies or is destroyed keeps its index (and so the
// links behind it keep their factors) and is skipped by every step.
//
// Rules added to keep the world sane: authored zigzag steps or spark steps that could not
// advance (0 or less, not finite) give a straight line and one spark per point instead of a
// loop without end, and an arc never holds more than MAX_ARC_POINTS points.
#include "Features/Bullets/Components/AProjectile.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Routines/Routine.h"

#include <vector>

namespace Features::Bullets::Components {

class ElectricChain final : public AProjectile {
  public:
    using Targets = std::vector<Engine::Ref<ABattleObject>>;

    /// Damage factor per link: link i takes ChainDamageMultiplier^i of the base damage.
    static constexpr float ChainDamageMultiplier = 0.6f;
    /// Upper bound on the points of one zigzag line.
    static constexpr int MAX_ARC_POINTS = 512;
    /// Seconds of game time per step of the striking duration.
    static constexpr float DURATION_STEP = 0.1f;
    /// Seconds an impact particle lives.
    static constexpr float IMPACT_EFFECT_LIFE_TIME = 2.0f;

    /// Builds the lines (ElectricLine_{link}_{line}, children of this object) for a copy of
    /// `targets`; the chain's owner team is always the player's.
    void Initialize(float damage, float damageInterval, const Targets& targets, float lightningRefreshRate,
                    Engine::Transform* sourcePoint, Engine::Transform* bulletsContainer);
    /// Strikes for `duration` seconds (fewer once no link lives), then puts the effects on the
    /// first and on the other living links, fades the lines and destroys this object.
    void StartElectricChain(float duration, const ContinuousEffects& damageEffectsOnFirstTarget,
                            const ContinuousEffects& damageEffectsOnOtherTargets);

    /// One damage tick on every living link.
    void ApplyDamageToTargets();
    /// One redraw: each living link is joined to the previous living one (or the source point).
    void UpdateLightningVisuals();
    /// The points of one zigzag from `start` to `end`: `start`, steps of minDistance..maxDistance
    /// along the segment shifted sideways by up to `amplitude`, and `end`.
    std::vector<Engine::Vector3> GenerateElectricArc(Engine::Vector3 start, Engine::Vector3 end, float amplitude,
                                                     float minDistance, float maxDistance) const;
    void StopElectricChainCoroutines();
    void HideAllLightningLines();

    const Targets& ChainTargets() const { return _targets; }
    const std::vector<Engine::Ref<Engine::LineRenderer>>& LightningLines() const { return _lightningLines; }
    float BaseDamage() const { return _baseDamage; }
    float DamageInterval() const { return _damageInterval; }
    float LightningRefreshRate() const { return _lightningRefreshRate; }
    float MinElectricWidth() const { return _minElectricWidth; }
    float MaxElectricWidth() const { return _maxElectricWidth; }
    float MinZigzagAmplitude() const { return _minZigzagAmplitude; }
    float MaxZigzagAmplitude() const { return _maxZigzagAmplitude; }
    int LinesPerConnection() const { return _linesPerConnection; }
    /// The main routine still runs (striking or fading).
    bool IsPlaying() const { return _playElectricChainCoroutine.IsRunning(); }
    bool IsFading() const { return _fadeOutCoroutine.IsRunning(); }

    void OnDestroy() override;

    /// The template's values, for chains built in code.
    struct Settings {
        Engine::Ref<Engine::Material> electricMaterial;
        float minElectricWidth = 0.05f;
        float maxElectricWidth = 0.15f;
        float minZigzagAmplitude = 0.2f;
        float maxZigzagAmplitude = 0.5f;
        float minZigzagDistance = 0.5f;
        float maxZigzagDistance = 2.0f;
        int linesPerConnection = 3;
        float fadeOutDuration = 0.5f;
        float impactEffectInterval = 0.1f;
        ParticlePrefab impactEffectPrefab;
        ParticlePrefab electricChainParticlesPrefab;
        int electricChainParticlesFrequencyFrom = 1;
        int electricChainParticlesFrequencyTo = 10;
        float electricChainParticlesScaleFrom = 1.0f;
        float electricChainParticlesScaleTo = 4.0f;
    };
    void Configure(const Settings& settings);

    static void Describe(Engine::FieldList<ElectricChain>& fields);

  private:
    Engine::Routine PlayElectricChain(float duration, ContinuousEffects damageEffectsOnFirstTarget,
                                      ContinuousEffects damageEffectsOnOtherTargets);
    Engine::Routine DamageCoroutine();
    Engine::Routine ImpactEffectCoroutine();
    Engine::Routine VisualUpdateCoroutine();
    Engine::Routine FadeOutLinesCoroutine();

    void CreateLightningLines();
    void ShowImpactEffect(Engine::Vector3 position);
    void GenerateZigzagLightning(Engine::LineRenderer& lineRenderer, Engine::Vector3 start, Engine::Vector3 end);
    void SpawnParticlesAlongPositions(const std::vector<Engine::Vector3>& positions);
    void HandOutEffects(const Engine::Ref<ABattleObject>& firstTarget, const ContinuousEffects& onFirst,
                        const ContinuousEffects& onOthers) const;
    void StopStrikingCoroutines();
    bool AnyTargetAlive() const;
    static bool IsAlive(const Engine::Ref<ABattleObject>& target);

    Engine::Ref<Engine::Material> _electricMaterial;
    float _minElectricWidth = 0.05f;
    float _maxElectricWidth = 0.15f;
    float _minZigzagAmplitude = 0.2f;
    float _maxZigzagAmplitude = 0.5f;
    float _minZigzagDistance = 0.5f;
    float _maxZigzagDistance = 2.0f;
    int _linesPerConnection = 3;
    float _fadeOutDuration = 0.5f;
    float _impactEffectInterval = 0.1f;
    ParticlePrefab _impactEffectPrefab;
    ParticlePrefab _electricChainParticlesPrefab;
    int _electricChainParticlesFrequencyFrom = 1;
    int _electricChainParticlesFrequencyTo = 10;
    float _electricChainParticlesScaleFrom = 1.0f;
    float _electricChainParticlesScaleTo = 4.0f;
    std::vector<Engine::Ref<Engine::LineRenderer>> _lightningLines;
    Targets _targets;
    Engine::Ref<Engine::Transform> _sourcePoint;
    float _baseDamage = 0.0f;
    float _damageInterval = 0.0f;
    float _lightningRefreshRate = 0.0f;
    Engine::Coroutine _damageCoroutine;
    Engine::Coroutine _visualUpdateCoroutine;
    Engine::Coroutine _fadeOutCoroutine;
    Engine::Coroutine _playElectricChainCoroutine;
    Engine::Coroutine _impactEffectCoroutine;
};

} // namespace Features::Bullets::Components
