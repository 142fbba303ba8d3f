#pragma once
// The electric attack mode. Each attack builds, for every current target, a chain of links:
// the target, then hop by hop the nearest further valid enemy within ChainRange of the last
// link (at most MaxTargets links). It may leave an area effect on the last link, and hands the
// links to an ElectricChain object that strikes them on its own; chains of earlier attacks run
// on beside the new ones, and this component keeps no reference to them.
//
// The hop search reads into one buffer of OVERLAP_BUFFER_SIZE colliders, so a search sees at
// most that many colliders, the first ones the query returns.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/ElectricModeSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <array>
#include <vector>

namespace Engine {
class Collider;
}

namespace Features::Towers::Components::AttackComponents {

class ElectricTowerAttackComponent final : public ATowerAttackComponent {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;
    using Targets = std::vector<Engine::Ref<ABattleObject>>;

    static constexpr std::size_t OVERLAP_BUFFER_SIZE = 60;

    float GetInitialAttackCooldown() const override { return _defaultMode.AttackCooldown(); }

    /// Builds the chain for `initialTarget` and starts it; nothing when no link is found.
    void FireElectricChainAtTarget(const Engine::Ref<ABattleObject>& initialTarget, const ElectricModeSettings& mode);
    /// The links, first target first; empty when the target is not a valid target of the tower.
    Targets FindChainTargets(const Engine::Ref<ABattleObject>& initialTarget, const ElectricModeSettings& mode);
    /// The nearest valid enemy within `searchRadius` (3D) of `currentTarget` that is not in
    /// `processedTargets`; a tie goes to the one the query returned first. Unset when none.
    Engine::Ref<ABattleObject> FindNearestChainTarget(const Engine::Ref<ABattleObject>& currentTarget,
                                                      const Targets& processedTargets, float searchRadius);
    /// The mode's area effect at the last link, when the mode asks for one and that link lives.
    void CreateAreaEffectOnLastTarget(const Targets& targets, const ElectricModeSettings& mode);

    const ElectricModeSettings& DefaultMode() const { return _defaultMode; }
    const std::vector<ElectricModeSettings>& AlternativeModes() const { return _alternativeModes; }
    void SetDefaultMode(ElectricModeSettings mode) { _defaultMode = std::move(mode); }

    static void Describe(Engine::FieldList<ElectricTowerAttackComponent>& fields) {
        fields.Inherit<ATowerAttackComponent>()
            .Field("_defaultMode", &ElectricTowerAttackComponent::_defaultMode)
            .Field("_alternativeModes", &ElectricTowerAttackComponent::_alternativeModes);
    }

  protected:
    void PerformAttack() override;

  private:
    bool IsValidChainTarget(const Engine::Ref<ABattleObject>& target) const;

    std::array<Engine::Collider*, OVERLAP_BUFFER_SIZE> _overlapBuffer{};
    ElectricModeSettings _defaultMode;
    std::vector<ElectricModeSettings> _alternativeModes;
};

} // namespace Features::Towers::Components::AttackComponents
