#pragma once
// The straight-bullet attack mode. Each attack stops the bursts still running and starts one
// burst per current target: RowsPerBurst rows, TimeBetweenRows apart, each row BulletsPerRow
// bullets side by side, aimed afresh per row at the target (or at its predicted position).
//
// Bursts are routines of this component. A tower upgrade disposes the old tower component and
// destroys it at the end of the frame, and a burst may still resume in that frame: every row
// checks the owner, its tower and the target first and ends the burst when any is gone.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletModeSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <vector>

namespace Features::Bullets::Components {
class StraightBullet;
}

namespace Features::Towers::Components::AttackComponents {

class StraightBulletTowerAttackComponent final : public ATowerAttackComponent {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;

    float GetInitialAttackCooldown() const override { return _defaultMode.AttackCooldown(); }

    /// Stops every running burst; rows not yet fired are dropped.
    void StopAllBurstCoroutines();

    /// Where a bullet aimed at `target` should go: the predicted position of a bot with a
    /// predictor when the mode asks for it, else the target's position. A prediction that
    /// cannot be made sensibly (bullet speed 0 or below, a non-finite result) gives the
    /// target's position.
    Engine::Vector3 CalculateTargetPosition(const Engine::Ref<ABattleObject>& target,
                                            const StraightBulletModeSettings& mode) const;
    /// Unit direction in the ground plane from the spawn point to `targetPosition`; the tower
    /// component's forward when the target is straight above or below; zero when no direction
    /// can be formed.
    Engine::Vector3 CalculateDirection(Engine::Vector3 targetPosition) const;

    const StraightBulletModeSettings& DefaultMode() const { return _defaultMode; }
    const std::vector<StraightBulletModeSettings>& AlternativeModes() const { return _alternativeModes; }
    void SetDefaultMode(StraightBulletModeSettings mode) { _defaultMode = std::move(mode); }
    /// Bursts started by the last attack that may still be running.
    std::size_t BurstCount() const { return _burstCoroutines.size(); }

    void OnDestroy() override { StopAllBurstCoroutines(); }

    static void Describe(Engine::FieldList<StraightBulletTowerAttackComponent>& fields) {
        fields.Inherit<ATowerAttackComponent>()
            .Field("_defaultMode", &StraightBulletTowerAttackComponent::_defaultMode)
            .Field("_alternativeModes", &StraightBulletTowerAttackComponent::_alternativeModes);
    }

  protected:
    void PerformAttack() override;

  private:
    Engine::Routine PerformBurstForTargetCoroutine(Engine::Ref<ABattleObject> target, StraightBulletModeSettings mode);
    bool CanFireRow(const Engine::Ref<ABattleObject>& target, const StraightBulletModeSettings& mode) const;
    void FireRow(const Engine::Ref<ABattleObject>& target, const StraightBulletModeSettings& mode);
    void CreateBullet(Engine::Vector3 position, Engine::Vector3 direction, const Engine::Ref<ABattleObject>& target,
                      const StraightBulletModeSettings& mode);

    std::vector<Engine::Coroutine> _burstCoroutines;
    StraightBulletModeSettings _defaultMode;
    std::vector<StraightBulletModeSettings> _alternativeModes;
};

} // namespace Features::Towers::Components::AttackComponents
