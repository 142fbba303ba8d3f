/*
 * Builds card test data from the bottom up: item types first, then the collections that hold them,
 * then the game settings a test hands to the code it exercises. Types are made as raw pointers and
 * become engine references only when a collection takes them. The recording service answers from
 * two plain lists, so reporting an item as shown changes its next answer about the new badge.
 * Lists of finished cards are turned into texts, which lets a test compare kind, item and order in
 * one expectation.
 */
#pragma once
// Tower and ingredient types made in code, towers standing without a level around them, and an
// items service that records what was shown: what card generation and card application need.
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Features/GameLevel/Services/IInGameCardItemsService.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/RenderingClasses.h"

#include <memory>
#include <string>
#include <vector>

namespace GameLevelTests {

namespace GameLevelData = Features::GameLevel::Data;
using CardList = std::vector<std::shared_ptr<GameLevelData::Cards::AInGameCardViewDto>>;
using Features::Towers::Components::Tower;
using TowerPrefabRef = GameLevelData::Towers::TowerComponentPrefab;

// Parses the text argument itself; the file argument is only the name handed to parsing, reading
// and the created prefab. Both registrations run before the read because the text names component
// types as strings, such as DefaultInGameCardViewComponent. They run on each call, so a test can
// ask for a prefab without preparing the classes first.
template <typename T> Engine::PrefabRef<T> ReadTestPrefab(const std::string& text, const std::string& file) {
    Engine::RegisterRenderingClasses();
    Features::GameLevel::RegisterGameLevelClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::PrefabRef<T>(Engine::CreateObject<Engine::Prefab>(file, tree));
}

inline GameLevelData::CardViewPrefab CardViewPrefab() {
    return ReadTestPrefab<Features::GameLevel::Components::AInGameCardViewComponent>(
        R"({"root": {"name": "Card", "components": [{"type": "DefaultInGameCardViewComponent"}]}})",
        "Tests/Card.prefab.json");
}

/// Every type is unlocked unless listed as locked; the new badge holds until the first report.
struct RecordingItems final : Features::GameLevel::Services::IInGameCardItemsService {
    // Ids a test wants refused. While the list is empty, every id counts as unlocked.
    std::vector<std::string> locked;
    // Reported ids in call order, repeats included: reporting "a" twice leaves two entries, while
    // the badge answer for "a" is already false after the first.
    std::vector<std::string> shown;
    bool IsItemUnlocked(const std::string& id) const override {
        return std::find(locked.begin(), locked.end(), id) == locked.end();
    }
    bool NeedToShowInAsNewInCards(const std::string& id) const override {
        return std::find(shown.begin(), shown.end(), id) == shown.end();
    }
    void ReportItemsCardShown(const std::string& id) override { shown.push_back(id); }
};

/// A tower type with items for the given levels, all from one component template.
inline GameLevelData::Towers::InGameTowerLevelsSettings* TowerType(const std::string& id, std::vector<int> levels,
                                                                   TowerPrefabRef prefab = {}) {
    auto* settings = Engine::CreateObject<GameLevelData::Towers::InGameTowerLevelsSettings>();
    settings->SetItemStringId(id);
    std::vector<GameLevelData::Towers::InGameTowerLevelsSettingsItem> items;
    // Levels are taken as given, neither sorted nor checked: id "cannon" with levels 1 and 3 gives
    // the items "cannon 1" and "cannon 3" with a gap between them. An empty list gives a type
    // without items.
    for (int level : levels) {
        items.emplace_back(id + " " + std::to_string(level), level, prefab);
    }
    settings->SetTowerLevels(std::move(items));
    return settings;
}

inline GameLevelData::Ingredients::InGameIngredientLevelsSettings*
IngredientType(const std::string& id, std::vector<int> levels, const GameLevelData::CardViewPrefab& cardView) {
    auto* settings = Engine::CreateObject<GameLevelData::Ingredients::InGameIngredientLevelsSettings>();
    settings->SetItemStringId(id);
    // The card view is set once on the type; the level items below carry only a name and a level.
    settings->SetDefaultCardViewPrefab(cardView);
    std::vector<GameLevelData::Ingredients::InGameIngredientLevelsSettingsItem> items;
    for (int level : levels) {
        items.emplace_back(id + " " + std::to_string(level), level);
    }
    settings->SetIngredientLevels(std::move(items));
    return settings;
}

inline void SetTowerTypes(GameLevelData::GameSettings& settings,
                          std::vector<GameLevelData::Towers::InGameTowerLevelsSettings*> towers,
                          Engine::PrefabRef<Tower> basePrefab = {}) {
    // The collection is built anew and set as a whole, so one call has to list all the tower types
    // a test wants, along with the base prefab.
    GameLevelData::Towers::InGameTowersCollectionSettings collection;
    collection.SetTowerBasePrefab(std::move(basePrefab));
    collection.SetTowersSettings(
        std::vector<Engine::Ref<GameLevelData::Towers::InGameTowerLevelsSettings>>(towers.begin(), towers.end()));
    settings.SetInGameTowersCollectionSettings(std::move(collection));
}

inline void SetIngredientTypes(GameLevelData::GameSettings& settings,
                               std::vector<GameLevelData::Ingredients::InGameIngredientLevelsSettings*> ingredients) {
    GameLevelData::Ingredients::TowerIngredientCollectionSettings collection;
    collection.SetIngredientsSettings(
        std::vector<Engine::Ref<GameLevelData::Ingredients::InGameIngredientLevelsSettings>>(ingredients.begin(),
                                                                                             ingredients.end()));
    settings.SetTowerIngredientCollectionSettings(std::move(collection));
}

/// A tower standing on its own with the id and level, and no ingredient.
inline Tower* StandingTower(const std::string& id, int level) {
    auto* tower = Engine::GameObject::Create("Tower " + id)->AddComponent<Tower>();
    // The tower and its component sit on two separate objects. SetTower ties them together and
    // also gives the tower its id and level.
    auto* component = Engine::GameObject::Create("Component " + id)
                          ->AddComponent<Features::Towers::Components::DefaultTowerComponent>();
    tower->SetTower(component, nullptr, id, level);
    return tower;
}

// Gives one text per card in list order. Each entry is dereferenced, so the list must not hold a
// null card.
inline std::vector<std::string> Texts(const CardList& cards) {
    std::vector<std::string> texts;
    for (const auto& card : cards) {
        texts.push_back(GameLevelData::Cards::InGameCardSummary::Text(*card));
    }
    return texts;
}

} // namespace GameLevelTests
