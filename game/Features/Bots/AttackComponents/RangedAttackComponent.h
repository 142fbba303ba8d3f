#pragma once
// Fires one straight bullet at each current target. An attack plays the attack animation (when
// the bot has an animations component) and lands on its attack event, and with
// `_attackPerformByTime` also after a fixed delay, like the melee attack. A bullet aims at the
// target's position raised by `_targetHeightOffset`, level when `_shootHorizontally` holds; a
// target exactly at the spawn point gets a bullet along the bot's forward direction. Bullets
// fly under the bot's bullets container and spare the bot's team. Without a bullet template or
// a spawn point nothing is fired.
#include "Features/Bots/AttackComponents/ABotAttackComponent.h"
#include "Features/Bullets/Components/StraightBullet.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::Bots::AttackComponents {

class RangedAttackComponent : public ABotAttackComponent {
public:
    using BulletPrefab = Engine::PrefabRef<Bullets::Components::StraightBullet>;

    /// The template's values, for bots built in code.
    struct Settings {
        BulletPrefab bulletPrefab;
        Engine::Ref<Engine::Transform> bulletSpawnPoint;
        float damage = 1.0f;
        bool attackPerformByTime = true;
        float attackPerformingCooldown = 0.5f;
        Engine::PrefabRef<Engine::GameObject> shotEffectPrefab;
        bool shootHorizontally = true;
        float targetHeightOffset = 0.0f;
        float bulletSpeed = 10.0f;
    };
    void Configure(const Settings& settings);

    /// Fires one bullet at `target` now (nothing for an absent or dead target).
    void FireAt(const Engine::Ref<Shared::ABattleObject>& target);

    static void Describe(Engine::FieldList<RangedAttackComponent>& fields);

protected:
    void AttackAllTargetsInternal(const TargetList& targets) override;
    /// The single-target form: fires at the finder's first current target.
    void AttackInternal(const Engine::Ref<Shared::ABattleObject>& target) override;
    void StopAttackInternal() override { UnsubscribeLandings(); }

private:
    void Attack(const Landing& landing);
    void LandOnAllTargets();
    void OnAttackPerformed();

    BulletPrefab _bulletPrefab;
    Engine::Ref<Engine::Transform> _bulletSpawnPoint;
    float _damage = 1.0f;
    bool _attackPerformByTime = true;
    float _attackPerformingCooldown = 0.5f;
    Engine::PrefabRef<Engine::GameObject> _shotEffectPrefab;
    bool _shootHorizontally = true;
    float _targetHeightOffset = 0.0f;
    float _bulletSpeed = 10.0f;
};

} // namespace Features::Bots::AttackComponents
