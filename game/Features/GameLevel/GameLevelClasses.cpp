/*
 * Registers by name the classes that a battle's content can mention, first this feature's settings
 * and services, then those of the features they refer to. It has to run before game settings are
 * read, since reading them needs every one of these classes.
 */
#include "Features/GameLevel/GameLevelClasses.h"

#include "Core/Components/CoreComponentClasses.h"
#include "Features/Bullets/BulletClasses.h"
#include "Features/GameLevel/Components/CardViewClasses.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"
#include "Features/GameLevel/Services/InGameStatsService.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/Money/MoneyClasses.h"
#include "Features/Towers/TowerClasses.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::GameLevel {

void RegisterGameLevelClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations run, so a call that leads back here returns at once instead of
    // registering the same classes twice.
    registered = true;
    // The name is given apart from the type, so renaming a C++ class leaves the registered name as
    // it was.
    Engine::ClassRegistry::Register<Data::GameSettings>("GameSettings");
    Engine::ClassRegistry::Register<Data::LevelSettings>("LevelSettings");
    Engine::ClassRegistry::Register<Data::Towers::InGameTowerLevelsSettings>("InGameTowerLevelsSettings");
    Engine::ClassRegistry::Register<Data::Ingredients::InGameIngredientLevelsSettings>(
        "InGameIngredientLevelsSettings");
    Engine::ClassRegistry::Register<Services::LevelManagementService>("LevelManagementService");
    Engine::ClassRegistry::Register<Services::SpawnBotsService>("SpawnBotsService");
    Engine::ClassRegistry::Register<Services::InGameStatsService>("InGameStatsService");
    // The item settings name the tower templates and card views, so reading the game settings
    // needs every class those carry.
    Components::RegisterCardViewClasses();
    Money::RegisterMoneyClasses(); // level rewards name currencies
    Core::Components::RegisterCoreComponentClasses();
    Towers::RegisterTowerClasses();
    Bullets::RegisterBulletClasses();
}

} // namespace Features::GameLevel
