#pragma once
// The artillery attack mode. Each attack first picks its mode, then stops the salvos still
// running (their unfired shells are dropped; shells in flight fly on) and starts one salvo per
// current target: ShellsPerSalvo shells, TimeBetweenShells apart (at least one frame), each at
// its own random point within MissRadius of one aim point fixed when the salvo starts, 1 unit
// above the target (or its predicted position).
//
// Modes: after _salvoCountBeforeAlternativeMode default attacks, _salvoCountWithAlternativeMode
// attacks use the alternative mode named _alternativeModeId, then both counts start again. A
// name that matches no mode keeps the default mode for good. The cooldown is always the
// default mode's.
//
// Salvos are routines of this component and hold their mode by position (the default mode or
// an index into the alternatives), so a salvo never reads a record that was replaced. As with
// the other modes, a salvo resuming after the owner dropped its tower (an upgrade) fires nothing.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/ArtilleryModeSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <string>
#include <utility>
#include <vector>

namespace Features::Towers::Components::AttackComponents {

class ArtilleryTowerAttackComponent final : public ATowerAttackComponent {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;

    /// The default mode's cooldown, whatever mode the next attack uses.
    float GetInitialAttackCooldown() const override { return _defaultMode.AttackCooldown(); }

    /// Picks the mode of the attack about to run (see the top of this file).
    void UpdateCurrentMode();
    /// The first alternative mode whose id equals `modeId` exactly; nullptr when none does.
    const ArtilleryModeSettings* GetAlternativeModeById(const std::string& modeId) const;
    /// Stops every running salvo; shells not yet fired are dropped.
    void StopAllSalvoCoroutines();

    /// The aim point for `target`: its predicted position when it is a bot with a predictor
    /// and prediction is on (flight time = distance from the spawn point ÷ final speed), else
    /// its position; then 1 unit up. A prediction that cannot be made sensibly (speed 0 or
    /// below, a non-finite result) uses the position. An absent target gives the spawn point.
    Engine::Vector3 CalculateTargetPosition(const Engine::Ref<ABattleObject>& target,
                                            const ArtilleryModeSettings& mode) const;
    /// A uniform random point of the disc of `missRadius` around `targetPosition` in the ground
    /// plane; unchanged for a radius of 0 or less (or not finite).
    static Engine::Vector3 ApplyMissRadius(Engine::Vector3 targetPosition, float missRadius);
    /// Fires one shell of `mode` from `spawnPosition` at `targetPosition`; nothing without a
    /// shell template or without the owner's tower.
    void CreateShell(Engine::Vector3 spawnPosition, Engine::Vector3 targetPosition, const ArtilleryModeSettings& mode);

    const ArtilleryModeSettings& DefaultMode() const { return _defaultMode; }
    const std::vector<ArtilleryModeSettings>& AlternativeModes() const { return _alternativeModes; }
    /// The mode of the last attack; nullptr before the first.
    const ArtilleryModeSettings* CurrentMode() const { return ModeAt(_currentModeIndex); }
    int SalvoCount() const { return _salvoCount; }
    int AlternativeSalvoCount() const { return _alternativeSalvoCount; }
    /// Salvos started by the last attack that may still be running.
    std::size_t SalvoCountRunning() const { return _salvoCoroutines.size(); }

    /// For components built in code; content sets these in the template. Replacing the modes
    /// stops the running salvos.
    void SetDefaultMode(ArtilleryModeSettings mode);
    void SetAlternativeModes(std::vector<ArtilleryModeSettings> modes, std::string alternativeModeId,
                             int salvoCountBeforeAlternativeMode = 3, int salvoCountWithAlternativeMode = 1);
    void SetArcsDuringFlightCount(int count) { _arcsDuringFlightCount = count; }
    void SetUsePositionPredictorIfPossible(bool use) { _usePositionPredictorIfPossible = use; }

    void OnDestroy() override { StopAllSalvoCoroutines(); }

    static void Describe(Engine::FieldList<ArtilleryTowerAttackComponent>& fields) {
        fields.Inherit<ATowerAttackComponent>()
            .Field("_usePositionPredictorIfPossible", &ArtilleryTowerAttackComponent::_usePositionPredictorIfPossible)
            .Field("_defaultMode", &ArtilleryTowerAttackComponent::_defaultMode)
            .Field("_alternativeModes", &ArtilleryTowerAttackComponent::_alternativeModes)
            .Field("_alternativeModeId", &ArtilleryTowerAttackComponent::_alternativeModeId)
            .Field("_salvoCountBeforeAlternativeMode", &ArtilleryTowerAttackComponent::_salvoCountBeforeAlternativeMode)
            .Field("_salvoCountWithAlternativeMode", &ArtilleryTowerAttackComponent::_salvoCountWithAlternativeMode)
            .Field("_arcsDuringFlightCount", &ArtilleryTowerAttackComponent::_arcsDuringFlightCount);
    }

  protected:
    void PerformAttack() override;

  private:
    /// Where a mode sits: the default mode, or an entry of the alternatives.
    static constexpr int kNoMode = -2;
    static constexpr int kDefaultMode = -1;

    const ArtilleryModeSettings* ModeAt(int index) const;
    int AlternativeModeIndexById(const std::string& modeId) const;
    Engine::Routine PerformSalvoForTargetCoroutine(Engine::Ref<ABattleObject> target, int modeIndex);

    std::vector<Engine::Coroutine> _salvoCoroutines;
    bool _usePositionPredictorIfPossible = true;
    ArtilleryModeSettings _defaultMode;
    std::vector<ArtilleryModeSettings> _alternativeModes;
    std::string _alternativeModeId;
    int _salvoCountBeforeAlternativeMode = 3;
    int _salvoCountWithAlternativeMode = 1;
    int _arcsDuringFlightCount = 1;
    int _salvoCount = 0;
    int _alternativeSalvoCount = 0;
    int _currentModeIndex = kNoMode;
};

} // namespace Features::Towers::Components::AttackComponents
