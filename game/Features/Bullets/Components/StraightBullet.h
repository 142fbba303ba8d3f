#pragma once
// A bullet that flies straight (or homes on a target), hits through a trigger collider, may
// pierce or ricochet, explodes and splits when it ends by hits, spins, grows or shrinks, and
// removes itself after LIFE_TIME seconds of game time.
//
// Rules kept on purpose:
//  - Touching an object already hit counts as a new hit.
//  - A ricochet keeps a homing target in force, so a homing bullet turns back to it.
//  - The end-by-hits area damage hits the object just hit again, once per collider in range.
// Rules added to keep the world sane:
//  - Speeds and directions that are not finite become 0 and the zero vector, so no position
//    ever becomes NaN or infinite; the ricochet aims at the target itself when its prediction
//    is not usable (speed 0 or below, a non-finite prediction).
//  - Splits nest at most MAX_SPLIT_DEPTH levels below the bullet a tower or bot fired: a split
//    template that splits again still works, but a bullet created that deep ends without
//    splitting, so bullets never multiply without bound (split bullets start inside the enemy
//    just hit and hit it again at the next physics step, so each level would follow at once).
//  - A bullet that ended by hits takes no further contacts, also not those of the same physics
//    step: one bullet with one hit to give never damages two enemies.
#include "Features/Bullets/Components/ABullet.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics/ITriggerReceiver.h"

#include <vector>

namespace Features::Bullets::Components {

class StraightBullet final : public ABullet, public Engine::ITriggerReceiver {
  public:
    /// Radius of the search for the next ricochet target.
    static constexpr float RICOCHET_SEARCH_RADIUS = 300.0f;
    /// Split levels below a fired bullet: its split bullets and theirs may split, no deeper.
    static constexpr int MAX_SPLIT_DEPTH = 2;

    /// Called by the straight-bullet attack, by a split and by the bots' ranged attack.
    void Initialize(float damage, Engine::Vector3 direction, Bots::Shared::Team ownerTeam, float speed,
                    Engine::Transform* bulletsContainer);
    /// The bullet homes on `target` while it lives and the rate is above 0.
    void SetTarget(const Engine::Ref<ABattleObject>& target, float followTargetRate);
    /// Shows, under the on-bullet container, the on-bullet visual of each continuous effect held.
    void ApplyEffectOnBullet();

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    float Speed() const { return _speed; }
    int HitsCount() const { return _hitsCount; }
    int SplitDepth() const { return _splitDepth; }
    const Engine::Ref<ABattleObject>& Target() const { return _target; }
    const std::vector<Engine::Ref<ABattleObject>>& HitedTargets() const { return _hitedTargets; }

    /// The template's values, for bullets built in code.
    struct Settings {
        float rotationSpeed = 0.0f;
        float changeBulletSizeSpeed = 0.0f;
        int hitsCountToDestroy = 1;
        bool ricochetOnHit = false;
        bool invulnerable = false;
        std::vector<ParticlePrefab> explosionVisualPrefabs;
        float explosionDamageRadius = 0.0f;
        bool newBulletsOnDestroy = false;
        Engine::PrefabRef<StraightBullet> newBulletPrefab;
        int newBulletsCount = 0;
        float newBulletSpeedFrom = 0.0f;
        float newBulletSpeedTo = 0.0f;
    };
    void Configure(const Settings& settings);

    static void Describe(Engine::FieldList<StraightBullet>& fields);

  private:
    void Move(float deltaTime);
    void ChangeSize(float deltaTime);
    void Spin(float deltaTime);
    void Hit(const Engine::Ref<ABattleObject>& target);
    void Ricochet();
    void EndByHits();
    void TryApplyExplosionDamage();
    void Split();
    Engine::Ref<ABattleObject> FindNearestRicochetTarget();
    Engine::Vector3 CalculateTargetPosition(const Engine::Ref<ABattleObject>& target) const;
    void CreateBullet(Engine::Vector3 direction, Engine::Vector3 position);
    void Face(Engine::Vector3 direction);

    float _rotationSpeed = 0.0f;
    float _changeBulletSizeSpeed = 0.0f;
    int _hitsCountToDestroy = 1;
    bool _ricochetOnHit = false;
    bool _invulnerable = false;
    std::vector<ParticlePrefab> _explosionVisualPrefabs;
    float _explosionDamageRadius = 0.0f;
    bool _newBulletsOnDestroy = false;
    Engine::PrefabRef<StraightBullet> _newBulletPrefab;
    int _newBulletsCount = 0;
    float _newBulletSpeedFrom = 0.0f;
    float _newBulletSpeedTo = 0.0f;
    float _speed = 10.0f;
    int _hitsCount = 0;
    Engine::Ref<ABattleObject> _target;
    float _followTargetRate = 0.0f;
    int _rotationDirection = 1;
    std::vector<Engine::Ref<ABattleObject>> _hitedTargets;
    int _splitDepth = 0;
    // Set once the bullet ended (by hits or shrinking): later contacts of the same step and
    // frames before the release are ignored.
    bool _ended = false;
};

} // namespace Features::Bullets::Components
