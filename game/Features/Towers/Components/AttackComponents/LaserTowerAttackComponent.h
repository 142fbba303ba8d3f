#pragma once
// The laser attack mode. Each attack first removes every laser beam standing under the level's
// bullets container (those of every laser tower, not only this one's), then fires one
// LaserBeam per current target from the spawn point, level along the ground towards the
// target. The beams run and remove themselves; this component keeps no reference to them.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/LaserModeSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <vector>

namespace Features::Towers::Components::AttackComponents {

class LaserTowerAttackComponent final : public ATowerAttackComponent {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;

    /// Length of a beam that does not follow its target.
    static constexpr float FIXED_LASER_LENGTH_WHEN_NOT_FOLLOWING = 290.0f;

    float GetInitialAttackCooldown() const override { return _defaultMode.AttackCooldown(); }

    /// Destroys the beams on active objects under the bullets container, when this component's
    /// owner is initialised.
    void StopAttackInternal();
    /// One beam at `target`; nothing for a target that is gone or dead, or without a template.
    void FireLaserAtTarget(const Engine::Ref<ABattleObject>& target, const LaserModeSettings& mode);

    const LaserModeSettings& DefaultMode() const { return _defaultMode; }
    const std::vector<LaserModeSettings>& AlternativeModes() const { return _alternativeModes; }
    void SetDefaultMode(LaserModeSettings mode) { _defaultMode = std::move(mode); }

    void OnDestroy() override { StopAttackInternal(); }

    static void Describe(Engine::FieldList<LaserTowerAttackComponent>& fields) {
        fields.Inherit<ATowerAttackComponent>()
            .Field("_defaultMode", &LaserTowerAttackComponent::_defaultMode)
            .Field("_alternativeModes", &LaserTowerAttackComponent::_alternativeModes);
    }

  protected:
    void PerformAttack() override;

  private:
    LaserModeSettings _defaultMode;
    std::vector<LaserModeSettings> _alternativeModes;
};

} // namespace Features::Towers::Components::AttackComponents
