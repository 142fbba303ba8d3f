#pragma once
// The root of a bot. Its parts (movement, attack, target finder, rotation, death, stats, stats
// display, position predictor, effects) are separate components referenced from here and
// assigned in the template; Initialize hands the bot to them once, right after the bot is
// created, and from then on they reach each other only through this root. Every part but the
// stats may be missing and is tested before each use.
#include <memory>
#include <string>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Bots/AttackComponents/ABotAttackComponent.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/DeathComponents/ADeathComponent.h"
#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"
#include "Features/Bots/MovementComponents/ABotMovementComponent.h"
#include "Features/Bots/PositionPredictors/ABotPositionPredictor.h"
#include "Features/Bots/RotationComponents/ABotRotationComponent.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/UiComponents/ABotStatsUiComponent.h"
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Features::Bots::MainComponents {

class ABot : public Engine::Injectable<ABot, Shared::ABattleObject> {
public:
    using IEventBus = Core::Services::Events::IEventBus;

    /// Injection entry; throws ArgumentNullError("eventBus") for a missing bus. A bot made
    /// without the container keeps no bus and publishes nothing.
    void Construct(std::shared_ptr<IEventBus> eventBus);

    /// Wires the parts to this bot and stores the container of its bullets and effect objects.
    /// Called by the spawner right after creation, before the bot's first frame.
    virtual void Initialize(Engine::Transform* bulletsContainer);

    Engine::Vector3 Position() const override;
    /// Alive until the stats component reports death.
    bool IsAlive() const override;
    /// Plays the hit animation (also on a dead bot), then counts the damage.
    void TakeDamage(float damage) override;
    /// Ignored without an effect manager.
    void AddEffect(DamageEffect damageEffect) override;
    bool HasEffect(const std::string& effectId) const override;

    /// Called once by the stats component at death: the effects' death step, then the death
    /// component's.
    void ReportDeath();

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }
    void SetInitialized() { _isInitialized = true; }

    const Engine::Ref<MovementComponents::ABotMovementComponent>& MovementComponent() const { return _movementComponent; }
    const Engine::Ref<AttackComponents::ABotAttackComponent>& AttackComponent() const { return _attackComponent; }
    const Engine::Ref<FindTargetComponents::AFindTargetComponent>& FindTargetComponent() const { return _findTargetComponent; }
    const Engine::Ref<RotationComponents::ABotRotationComponent>& RotationComponent() const { return _rotationComponent; }
    const Engine::Ref<DeathComponents::ADeathComponent>& DeathComponent() const { return _deathComponent; }
    const Engine::Ref<BotStatsComponents::DefaultBotStatsComponent>& BotStatsComponent() const { return _botStatsComponent; }
    const Engine::Ref<UiComponents::ABotStatsUiComponent>& BotStatsUiComponent() const { return _botStatsUiComponent; }
    const Engine::Ref<PositionPredictors::ABotPositionPredictor>& PositionPredictor() const { return _positionPredictor; }
    const Engine::PrefabRef<Engine::ParticleSystem>& SpawnEffectPrefab() const { return _spawnEffectPrefab; }
    const Engine::Ref<EffectComponents::BotEffectComponent>& EffectManager() const { return _effectManager; }
    const Engine::Ref<VisualComponents::ABotAnimationsComponent>& AnimationsComponent() const { return _animationsComponent; }
    const Engine::Ref<Engine::Transform>& BulletsContainer() const { return _bulletsContainer; }
    const std::shared_ptr<IEventBus>& EventBus() const { return _eventBus; }

    bool HasMovementComponent() const { return static_cast<bool>(_movementComponent); }
    bool HasAttackComponent() const { return static_cast<bool>(_attackComponent); }
    bool HasFindTargetComponent() const { return static_cast<bool>(_findTargetComponent); }
    bool HasRotationComponent() const { return static_cast<bool>(_rotationComponent); }
    bool HasDeathComponent() const { return static_cast<bool>(_deathComponent); }
    bool HasBotStatsComponent() const { return static_cast<bool>(_botStatsComponent); }
    bool HasBotStatsUiComponent() const { return static_cast<bool>(_botStatsUiComponent); }
    bool HasPositionPredictor() const { return static_cast<bool>(_positionPredictor); }
    bool HasSpawnEffectPrefab() const { return static_cast<bool>(_spawnEffectPrefab); }
    bool HasEffectManager() const { return static_cast<bool>(_effectManager); }
    bool HasAnimationsComponent() const { return static_cast<bool>(_animationsComponent); }
    bool HasEventBus() const { return _eventBus != nullptr; }

    /// For bots built in code; content assigns the parts through the template.
    void SetMovementComponent(Engine::Ref<MovementComponents::ABotMovementComponent> part) { _movementComponent = part; }
    void SetAttackComponent(Engine::Ref<AttackComponents::ABotAttackComponent> part) { _attackComponent = part; }
    void SetFindTargetComponent(Engine::Ref<FindTargetComponents::AFindTargetComponent> part) { _findTargetComponent = part; }
    void SetRotationComponent(Engine::Ref<RotationComponents::ABotRotationComponent> part) { _rotationComponent = part; }
    void SetDeathComponent(Engine::Ref<DeathComponents::ADeathComponent> part) { _deathComponent = part; }
    void SetBotStatsComponent(Engine::Ref<BotStatsComponents::DefaultBotStatsComponent> part) { _botStatsComponent = part; }
    void SetBotStatsUiComponent(Engine::Ref<UiComponents::ABotStatsUiComponent> part) { _botStatsUiComponent = part; }
    void SetPositionPredictor(Engine::Ref<PositionPredictors::ABotPositionPredictor> part) { _positionPredictor = part; }
    void SetSpawnEffectPrefab(Engine::PrefabRef<Engine::ParticleSystem> prefab) { _spawnEffectPrefab = prefab; }
    void SetEffectManager(Engine::Ref<EffectComponents::BotEffectComponent> part) { _effectManager = part; }

    static void Describe(Engine::FieldList<ABot>& fields) {
        fields.Inherit<Shared::ABattleObject>()
            .Field("_movementComponent", &ABot::_movementComponent)
            .Field("_attackComponent", &ABot::_attackComponent)
            .Field("_findTargetComponent", &ABot::_findTargetComponent)
            .Field("_rotationComponent", &ABot::_rotationComponent)
            .Field("_deathComponent", &ABot::_deathComponent)
            .Field("_botStatsComponent", &ABot::_botStatsComponent)
            .Field("_botStatsUiComponent", &ABot::_botStatsUiComponent)
            .Field("_positionPredictor", &ABot::_positionPredictor)
            .Field("_spawnEffectPrefab", &ABot::_spawnEffectPrefab)
            .Field("_effectManager", &ABot::_effectManager);
    }

protected:
    ABot() = default;

private:
    Engine::Ref<MovementComponents::ABotMovementComponent> _movementComponent;
    Engine::Ref<AttackComponents::ABotAttackComponent> _attackComponent;
    Engine::Ref<FindTargetComponents::AFindTargetComponent> _findTargetComponent;
    Engine::Ref<RotationComponents::ABotRotationComponent> _rotationComponent;
    Engine::Ref<DeathComponents::ADeathComponent> _deathComponent;
    Engine::Ref<BotStatsComponents::DefaultBotStatsComponent> _botStatsComponent;
    Engine::Ref<UiComponents::ABotStatsUiComponent> _botStatsUiComponent;
    Engine::Ref<PositionPredictors::ABotPositionPredictor> _positionPredictor;
    Engine::PrefabRef<Engine::ParticleSystem> _spawnEffectPrefab;
    Engine::Ref<EffectComponents::BotEffectComponent> _effectManager;
    Engine::Ref<VisualComponents::ABotAnimationsComponent> _animationsComponent;
    Engine::Ref<Engine::Transform> _bulletsContainer;
    std::shared_ptr<IEventBus> _eventBus;
    bool _isInitialized = false;
};

} // namespace Features::Bots::MainComponents
