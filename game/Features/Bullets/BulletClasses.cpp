/*
 * Registers four projectile classes, their tower attack components and the bullet spawn point in
 * the engine's class registry, each under a string name. The work is done by one call to
 * RegisterBulletClasses, which keeps no state of its own.
 */
#include "Features/Bullets/BulletClasses.h"

#include "Features/Bullets/Components/ArtilleryShell.h"
#include "Features/Bullets/Components/ElectricChain.h"
#include "Features/Bullets/Components/LaserBeam.h"
#include "Features/Bullets/Components/StraightBullet.h"
#include "Features/Towers/Components/AttackComponents/ArtilleryTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/ElectricTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/LaserTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerBulletSpawnPoint.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Bullets {

// Each projectile kind with the attack mode that fires it.
void RegisterBulletClasses() {
    using Engine::ClassRegistry;
    using namespace Towers::Components::AttackComponents;
    using namespace Bullets::Components;
    // The names are plain strings, not derived from the types: renaming a class leaves its
    // registered name as it was, while editing the string changes the name it is registered under.
    ClassRegistry::Register<StraightBullet>("StraightBullet");
    ClassRegistry::Register<StraightBulletTowerAttackComponent>("StraightBulletTowerAttackComponent");
    ClassRegistry::Register<TowerBulletSpawnPoint>("TowerBulletSpawnPoint");
    ClassRegistry::Register<ElectricChain>("ElectricChain");
    ClassRegistry::Register<ElectricTowerAttackComponent>("ElectricTowerAttackComponent");
    ClassRegistry::Register<LaserBeam>("LaserBeam");
    ClassRegistry::Register<LaserTowerAttackComponent>("LaserTowerAttackComponent");
    // A projectile and its attack component are registered separately, so a new kind needs both
    // lines.
    ClassRegistry::Register<ArtilleryShell>("ArtilleryShell");
    ClassRegistry::Register<ArtilleryTowerAttackComponent>("ArtilleryTowerAttackComponent");
}

} // namespace Features::Bullets
