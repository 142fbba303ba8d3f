#pragma once
// Targets with health and a collider, bullet templates read from JSON, and finds over the
// bullets in flight, for the projectile and attack-mode tests.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bullets/BulletClasses.h"
#include "Features/Bullets/Components/StraightBullet.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Runtime/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace BulletTests {

using Features::Bullets::Components::StraightBullet;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

/// A battle object with health and a sphere collider; it counts as dead once its health is
/// used up and keeps the effects put on it.
class HealthTarget final : public ABattleObject {
  public:
    float health = 100.0f;
    float damageTaken = 0.0f;
    int hits = 0;
    std::vector<DamageEffect> effects;

    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return health > 0.0f; }
    void TakeDamage(float damage) override {
        ++hits;
        damageTaken += damage;
        health -= damage;
    }
    void AddEffect(DamageEffect damageEffect) override { effects.push_back(std::move(damageEffect)); }
    bool HasEffect(const std::string&) const override { return false; }

    Engine::Collider& Collider() const { return *gameObject().GetComponent<Engine::SphereCollider>(); }
};

inline HealthTarget* MakeTarget(const std::string& name, Engine::Vector3 position, Team team = Team::BotTeam_1,
                                float health = 100.0f, float radius = 0.5f) {
    auto* object = Engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* collider = object->AddComponent<Engine::SphereCollider>();
    collider->SetRadius(radius);
    auto* target = object->AddComponent<HealthTarget>();
    target->SetTeam(team);
    target->health = health;
    return target;
}

inline Engine::Prefab* ReadPrefab(const std::string& text, const std::string& file) {
    Engine::RegisterEngineClasses();
    Features::Bullets::RegisterBulletClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::CreateObject<Engine::Prefab>(file, tree);
}

/// A bullet template: a small trigger sphere and a StraightBullet with the given fields (a
/// JSON object's inner text, e.g. `"_hitsCountToDestroy": 3`).
inline Engine::PrefabRef<StraightBullet> BulletPrefab(const std::string& fields = "",
                                                      const std::string& file = "Tests/Bullet.prefab.json") {
    const std::string text = R"({"root": {"name": "Bullet", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
        {"type": "StraightBullet", "fields": {)" +
                             fields + "}}]}}";
    return Engine::PrefabRef<StraightBullet>(ReadPrefab(text, file));
}

/// The live bullets; those destroyed this frame go at its end, so count after a step.
inline std::vector<StraightBullet*> Bullets() {
    return Engine::Runtime::Instance().FindObjectsOfType<StraightBullet>();
}

} // namespace BulletTests
