#include "Features/Bullets/BulletClasses.h"

#include "Features/Bullets/Components/StraightBullet.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerBulletSpawnPoint.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Bullets {

void RegisterBulletClasses() {
    using Engine::ClassRegistry;
    ClassRegistry::Register<Bots::Bullets::Components::StraightBullet>("StraightBullet");
    ClassRegistry::Register<Towers::Components::AttackComponents::StraightBulletTowerAttackComponent>(
        "StraightBulletTowerAttackComponent");
    ClassRegistry::Register<Towers::Components::AttackComponents::TowerBulletSpawnPoint>("TowerBulletSpawnPoint");
}

} // namespace Features::Bullets
