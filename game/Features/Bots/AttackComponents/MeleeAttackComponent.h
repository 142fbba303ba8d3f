#pragma once
// Strikes the current targets directly. An attack plays the attack animation and lands on the
// animation's attack event, and with `_attackPerformByTime` also after a fixed delay: a
// template that keeps both lands two strikes per attack. A strike walks the finder's live list
// when it lands, so it hits whatever targets are current then, not those of the moment the
// attack began.
#include "Features/Bots/AttackComponents/ABotAttackComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::AttackComponents {

class MeleeAttackComponent : public ABotAttackComponent {
public:
    bool AttackPerformByTime() const { return _attackPerformByTime; }
    float AttackPerformingCooldown() const { return _attackPerformingCooldown; }
    /// For bots built in code; content sets these through the template.
    void SetTimedLanding(bool attackPerformByTime, float delaySeconds) {
        _attackPerformByTime = attackPerformByTime;
        _attackPerformingCooldown = delaySeconds;
    }

    static void Describe(Engine::FieldList<MeleeAttackComponent>& fields) {
        fields.Inherit<ABotAttackComponent>()
            .Field("_attackPerformByTime", &MeleeAttackComponent::_attackPerformByTime)
            .Field("_attackPerformingCooldown", &MeleeAttackComponent::_attackPerformingCooldown);
    }

protected:
    void AttackAllTargetsInternal(const TargetList& targets) override;
    /// The single-target form: lands on the finder's first current target.
    void AttackInternal(const Engine::Ref<Shared::ABattleObject>& target) override;
    void StopAttackInternal() override { UnsubscribeLandings(); }

private:
    void Attack(const Landing& landing);
    void LandOnAllTargets();
    void OnAttackPerformed();
    void Strike(const Engine::Ref<Shared::ABattleObject>& target) const;

    bool _attackPerformByTime = true;
    float _attackPerformingCooldown = 0.5f;
};

} // namespace Features::Bots::AttackComponents
