/*
 * Ties text names to C++ classes in the engine's class registry, so that content can refer to
 * tower classes by name. One function makes all the registrations, and a class that content should
 * name needs its own call in it.
 */
#include "Features/Towers/TowerClasses.h"

#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/Towers/Components/AnimationsComponents/FeedbackTowerAnimationsComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/Faces/TowerFaceUi.h"
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Ingredients/DefaultIngredient.h"
#include "Features/Towers/Ingredients/ProtectTowerIngredient.h"
#include "Features/Towers/Ingredients/RotatingDamager.h"
#include "Features/Towers/Services/Impl/GameSceneClickService.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Towers {

// The using directive is local to the function, so short names such as Tower reach the Components
// namespace here without opening it for the rest of the file.
void RegisterTowerClasses() {
    using namespace Components;
    // The string is written out by hand and not derived from the type. Renaming the C++ class
    // therefore leaves the registered name alone, while changing the string also means changing
    // the content that uses it.
    Engine::ClassRegistry::Register<Tower>("Tower");
    Engine::ClassRegistry::Register<DefaultTowerComponent>("DefaultTowerComponent");
    Engine::ClassRegistry::Register<BulletsContainer>("BulletsContainer");
    Engine::ClassRegistry::Register<TowerPlacementComponent>("TowerPlacementComponent");
    Engine::ClassRegistry::Register<TowerStatsComponent>("TowerStatsComponent");
    // The registered names leave out the namespaces, so a class of the same short name in another
    // namespace would need a different string.
    Engine::ClassRegistry::Register<FindEnemyComponents::CollisionTowerFindEnemyComponent>(
        "CollisionTowerFindEnemyComponent");
    Engine::ClassRegistry::Register<AnimationsComponents::FeedbackTowerAnimationsComponent>(
        "FeedbackTowerAnimationsComponent");
    Engine::ClassRegistry::Register<Faces::TowerFace>("TowerFace");
    Engine::ClassRegistry::Register<Faces::TowerFaceUi>("TowerFaceUi");
    Engine::ClassRegistry::Register<GameLevel::Placements::SpawnTowerService>("SpawnTowerService");
    Engine::ClassRegistry::Register<Ingredients::DefaultIngredient>("DefaultIngredient");
    Engine::ClassRegistry::Register<Ingredients::ProtectTowerIngredient>("ProtectTowerIngredient");
    Engine::ClassRegistry::Register<Ingredients::RotatingDamager>("RotatingDamager");
    Engine::ClassRegistry::Register<Services::Impl::GameSceneClickService>("GameSceneClickService");
}

} // namespace Features::Towers
