#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::Bullets::Components {
class ElectricChain;
}
namespace Features::AreaEffects::Components {
class AAreaEffectComponent;
}

namespace Features::Towers::Components::AttackComponents {

/// One authored way of firing electric chains: the chain object, its numbers (ticks, duration,
/// links, hop range, redraw rate), the effects handed out when a chain ends, the optional area
/// left on the last link and the continuous effects every chain carries.
class ElectricModeSettings {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;
    using ContinuousEffects = std::vector<std::shared_ptr<const DamageContinuousEffect>>;
    using ElectricChain = Bullets::Components::ElectricChain;
    using AAreaEffectComponent = AreaEffects::Components::AAreaEffectComponent;

    const std::string& ModeId() const { return _modeId; }
    const Engine::PrefabRef<ElectricChain>& ElectricChainPrefab() const { return _electricChainPrefab; }
    /// Seconds between attacks before stat modifiers.
    float AttackCooldown() const { return _attackCooldown; }
    /// Damage of one tick on the first link, before stat modifiers.
    float Damage() const { return _damage; }
    /// Seconds of game time between damage ticks.
    float DamageInterval() const { return _damageInterval; }
    /// Seconds a chain strikes, counted in 0.1 s steps.
    float AttackDuration() const { return _attackDuration; }
    /// Most links in a chain, the first target included.
    int MaxTargets() const { return _maxTargets; }
    /// Search radius around the last link for the next one.
    float ChainRange() const { return _chainRange; }
    /// Seconds between two redraws of the lightning.
    float LightningRefreshRate() const { return _lightningRefreshRate; }
    /// Shared copies of the effects put on the first link when a chain ends.
    const ContinuousEffects& DamageContinuousEffectsOnFirstTarget() const {
        return _sharedOnFirst.Of(_damageContinuousEffectsOnFirstTarget);
    }
    /// Shared copies of the effects put on every further link when a chain ends.
    const ContinuousEffects& DamageContinuousEffectsOnOtherTargets() const {
        return _sharedOnOthers.Of(_damageContinuousEffectsOnOtherTargets);
    }
    bool CreateAreaOnLastTarget() const { return _createAreaOnLastTarget; }
    const Engine::PrefabRef<AAreaEffectComponent>& AreaEffectForLastTargetPrefab() const {
        return _areaEffectForLastTargetPrefab;
    }
    /// Seconds the area on the last link lasts.
    float AreaEffectLifeTime() const { return _areaEffectLifeTime; }
    /// The effects that take part in volley `shotNumber`, in list order (a new list).
    ContinuousEffects GetDamageContinuousEffects(int shotNumber) const;

    /// For modes built in code; content sets these in the template.
    struct Values {
        std::string modeId = "default";
        Engine::PrefabRef<ElectricChain> electricChainPrefab;
        float attackCooldown = 0.3f;
        float damage = 1.0f;
        float damageInterval = 0.2f;
        float attackDuration = 2.0f;
        int maxTargets = 3;
        float chainRange = 5.0f;
        float lightningRefreshRate = 0.05f;
        std::vector<DamageContinuousEffect> damageContinuousEffectsOnFirstTarget;
        std::vector<DamageContinuousEffect> damageContinuousEffectsOnOtherTargets;
        bool createAreaOnLastTarget = false;
        Engine::PrefabRef<AAreaEffectComponent> areaEffectForLastTargetPrefab;
        float areaEffectLifeTime = 0.5f;
        std::vector<DamageContinuousEffect> damageContinuousEffects;
    };
    ElectricModeSettings() = default;
    explicit ElectricModeSettings(Values values);

    static void Describe(Engine::FieldList<ElectricModeSettings>& fields);

  private:
    template <typename Record> using Shared = Bullets::Effects::SharedRecords<Record>;

    std::string _modeId = "default";
    Engine::PrefabRef<ElectricChain> _electricChainPrefab;
    float _attackCooldown = 0.3f;
    float _damage = 1.0f;
    float _damageInterval = 0.2f;
    float _attackDuration = 2.0f;
    int _maxTargets = 3;
    float _chainRange = 5.0f;
    float _lightningRefreshRate = 0.05f;
    std::vector<DamageContinuousEffect> _damageContinuousEffectsOnFirstTarget;
    std::vector<DamageContinuousEffect> _damageContinuousEffectsOnOtherTargets;
    bool _createAreaOnLastTarget = false;
    Engine::PrefabRef<AAreaEffectComponent> _areaEffectForLastTargetPrefab;
    float _areaEffectLifeTime = 0.5f;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    Shared<DamageContinuousEffect> _sharedOnFirst;
    Shared<DamageContinuousEffect> _sharedOnOthers;
    Shared<DamageContinuousEffect> _sharedEffects;
};

} // namespace Features::Towers::Components::AttackComponents
