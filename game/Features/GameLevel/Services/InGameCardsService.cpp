/*
 * Turns settings assets and the standing towers into the card offer of one level-up.
 * GenerateCardsList first builds the candidate pools, then takes one of two paths: build cards
 * only, or a tower list and an ingredient list that are filled apart and joined by Split. The path
 * methods are const and only read the item service; reporting happens once at the end, on the
 * final cards. The order of the steps also fixes the order of the random draws, so moving a
 * shuffle changes the offer for the same random sequence.
 */
#include "Features/GameLevel/Services/InGameCardsService.h"

#include "Core/Extensions/StringExtensions.h"
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Services/RandomOrder.h"
#include "Features/Towers/Components/Tower.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Random.h"

#include <algorithm>
#include <string_view>

namespace Features::GameLevel::Services {

using Data::Ingredients::InGameIngredientLevelsSettings;
using Data::Ingredients::InGameIngredientLevelsSettingsItem;
using Data::Towers::InGameTowerLevelsSettings;
using Data::Towers::InGameTowerLevelsSettingsItem;
using Towers::Components::Tower;
namespace CardDtos = Data::CardDtos;

/// The candidates of one call; the pointers are to live settings assets, used within the call.
struct InGameCardsService::Pools {
    std::vector<const InGameTowerLevelsSettings*> towers;
    std::vector<const InGameIngredientLevelsSettings*> ingredients;
    // Filled from a preset only, with tower and ingredient ids mixed. Without a preset it stays
    // empty, which the tower upgrade search reads as no restriction.
    std::vector<std::string> allowedIds;
    bool usePreset = false;
    // Stops tower upgrade cards only; new towers, new ingredients and ingredient upgrades are
    // still offered.
    bool excludeSpawnedTowers = false;
};

namespace {

/// Item ids compare ignoring case.
bool SameId(std::string_view left, std::string_view right) {
    return Core::Extensions::StringExtensions::EqualsIgnoreCase(left, right);
}

// Null both for a destroyed tower and for one without info, so callers need a single check before
// they read ids or levels.
const Towers::Data::TowerInfo* InfoOf(const Engine::Ref<Tower>& tower) {
    const Tower* live = tower.TryGet();
    return live ? live->TowerInfo() : nullptr;
}

// Exact comparison, unlike SameId: an id that differs only in case is not found here.
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Drops references to assets that are gone and keeps the order of the rest, so the pool loops can
// dereference every pointer without a check.
template <typename Settings>
std::vector<const Settings*> LiveEntries(const std::vector<Engine::Ref<Settings>>& entries) {
    std::vector<const Settings*> live;
    for (const Engine::Ref<Settings>& entry : entries) {
        if (const Settings* settings = entry.TryGet()) {
            live.push_back(settings);
        }
    }
    return live;
}

} // namespace

// A destroyed tower counts as not standing, so its type can be offered again.
bool InGameCardsService::IsTowerTypeStanding(const TowerList& towers, const std::string& id) {
    return std::any_of(towers.begin(), towers.end(), [&](const Engine::Ref<Tower>& tower) {
        const auto* info = InfoOf(tower);
        return info && SameId(info->StringId(), id);
    });
}

bool InGameCardsService::IsIngredientTypePlaced(const TowerList& towers, const std::string& id) {
    return std::any_of(towers.begin(), towers.end(), [&](const Engine::Ref<Tower>& tower) {
        const auto* info = InfoOf(tower);
        return info && info->IngredientInfo() && SameId(info->IngredientInfo()->StringId(), id);
    });
}

// Members are initialized in declaration order, so when both dependencies are missing the error
// names gameSettings.
InGameCardsService::InGameCardsService(Engine::Ref<Data::GameSettings> gameSettings,
                                       std::shared_ptr<IInGameCardItemsService> gameItemsManagementService)
    : _gameSettings(Engine::ThrowIfNull(gameSettings, "gameSettings")),
      _gameItemsManagementService(
          Engine::ThrowIfNull(std::move(gameItemsManagementService), "gameItemsManagementService")) {}

IInGameCardsService::CardList
InGameCardsService::GenerateCardsList(const Data::LevelSettings& levelSettings, int playerLevel, int maxCardsCount,
                                      const TowerList& existingTowers, const TowerList& towersWithIngredients,
                                      bool containsFreePlacement, bool containsBuiltTowers) {
    const Data::GameSettings* settings = _gameSettings.TryGet();
    // No slot means no card; a negative count would otherwise reach the split as a negative
    // number of tower cards.
    if (!settings || maxCardsCount <= 0) {
        return {};
    }
    const Pools pools = MakePools(*settings, levelSettings, playerLevel);
    CardList cards;
    // The caller's flag chooses the path, not the length of existingTowers; the built path
    // therefore has to cope with an empty list.
    if (!containsBuiltTowers) {
        // Only while a placement is free: a build card without one could never be applied.
        if (containsFreePlacement) {
            cards = FirstTowerCards(pools, maxCardsCount);
        }
    } else {
        cards = BuiltTowersCards(*settings, pools, maxCardsCount, existingTowers, towersWithIngredients,
                                 containsFreePlacement);
    }
    // Must stay after all cards are made: build and add-ingredient cards take their new badge from
    // the item service when constructed, and a report clears it. Reporting earlier would show the
    // first offer of an item without its badge.
    for (const auto& card : cards) {
        _gameItemsManagementService->ReportItemsCardShown(card->ItemStringId());
    }
    return cards;
}

InGameCardsService::Pools InGameCardsService::MakePools(const Data::GameSettings& settings,
                                                        const Data::LevelSettings& levelSettings,
                                                        int playerLevel) const {
    Pools pools;
    const std::vector<Engine::Ref<Data::AInGameItems>>* preset = nullptr;
    // The pointer is read only after the lookup succeeded. An empty preset counts as none, so the
    // full collections are used instead of an offer without candidates.
    pools.usePreset = levelSettings.TryGetItemCardsPreset(playerLevel, preset) && !preset->empty();
    const Data::PlayerLevelToItemCard* entry = nullptr;
    // Looked up apart from the preset, so a level can exclude upgrades whether or not it lists its
    // own cards.
    pools.excludeSpawnedTowers =
        levelSettings.TryGetPlayerLevelToItemCard(playerLevel, entry) && entry->ExcludeSpawnedTowers();
    if (!pools.usePreset) {
        pools.towers = LiveEntries(settings.InGameTowersCollectionSettings().TowersSettings());
        pools.ingredients = LiveEntries(settings.TowerIngredientCollectionSettings().IngredientsSettings());
        return pools;
    }
    for (const Engine::Ref<Data::AInGameItems>& item : *preset) {
        const Data::AInGameItems* live = item.TryGet();
        if (!live) {
            continue;
        }
        // The id is recorded before the type is tested, because upgrades are matched by id against
        // this list while new cards come from the typed pools below.
        pools.allowedIds.push_back(live->ItemStringId());
        if (const auto* tower = dynamic_cast<const InGameTowerLevelsSettings*>(live)) {
            pools.towers.push_back(tower);
        } else if (const auto* ingredient = dynamic_cast<const InGameIngredientLevelsSettings*>(live)) {
            pools.ingredients.push_back(ingredient);
        }
    }
    return pools;
}

IInGameCardsService::CardList InGameCardsService::FirstTowerCards(const Pools& pools, int maxCardsCount) const {
    std::vector<const InGameTowerLevelsSettings*> unlocked;
    // Locked towers are removed before the shuffle, so they neither take a slot nor use up a
    // random key.
    for (const InGameTowerLevelsSettings* tower : pools.towers) {
        if (_gameItemsManagementService->IsItemUnlocked(tower->ItemStringId())) {
            unlocked.push_back(tower);
        }
    }
    // Shuffling before the cut makes the kept towers a random choice: with 5 unlocked and 3 slots,
    // the first 3 of the shuffled order stay. The cast in the cut relies on maxCardsCount being
    // positive, which GenerateCardsList has checked; the minimum means the resize can only shrink
    // the list.
    RandomOrder::Shuffle(unlocked);
    // A kept tower without a first level takes its slot and then drops out.
    unlocked.resize(std::min(unlocked.size(), static_cast<std::size_t>(maxCardsCount)));
    CardList cards;
    for (const InGameTowerLevelsSettings* tower : unlocked) {
        const InGameTowerLevelsSettingsItem* item = nullptr;
        if (tower->TryGetTowerItem(TARGET_TOWER_LEVEL, item)) {
            cards.push_back(std::make_shared<CardDtos::BuildNewTowerInGameCardDto>(
                *item, tower->DefaultCardViewPrefab(), tower->ItemStringId(),
                _gameItemsManagementService->NeedToShowInAsNewInCards(tower->ItemStringId())));
        }
    }
    return cards;
}

IInGameCardsService::CardList InGameCardsService::BuiltTowersCards(const Data::GameSettings& settings,
                                                                   const Pools& pools, int maxCardsCount,
                                                                   const TowerList& existingTowers,
                                                                   const TowerList& towersWithIngredients,
                                                                   bool containsFreePlacement) const {
    // The two sides stay apart until the end because Split shares out the slots between them.
    CardList towerCards;
    CardList ingredientCards;
    std::vector<std::string> addedTowerIds;
    if (!pools.excludeSpawnedTowers && !existingTowers.empty()) {
        // The limit is 1 while a placement is free, leaving room for build cards among the tower
        // candidates, and 2 otherwise. These are candidates still, and Split may drop them.
        for (const auto& card :
             GetUpgradableTowerCards(existingTowers, containsFreePlacement ? 1 : 2, pools.allowedIds)) {
            towerCards.push_back(card);
            // No null check is needed, since an upgrade card is made only for a tower whose info
            // was just read.
            addedTowerIds.push_back(InfoOf(card->Tower())->StringId());
        }
    }
    if (containsFreePlacement) {
        AddNewTowerCards(settings, pools, existingTowers, addedTowerIds, towerCards);
    }
    // Needs no free placement: ingredients go onto towers that already stand.
    AddIngredientUpgradeCards(settings, pools, towersWithIngredients, ingredientCards);
    AddNewIngredientCards(settings, pools, existingTowers, towersWithIngredients, ingredientCards);
    return Split(std::move(towerCards), std::move(ingredientCards), maxCardsCount);
}

void InGameCardsService::AddNewTowerCards(const Data::GameSettings& settings, const Pools& pools,
                                          const TowerList& existingTowers,
                                          const std::vector<std::string>& addedTowerIds, CardList& towerCards) const {
    const auto& collection = settings.InGameTowersCollectionSettings();
    for (const InGameTowerLevelsSettings* tower : pools.towers) {
        const std::string& id = tower->ItemStringId();
        // The standing test ignores case and covers every built tower, so a type never gets a
        // build card while one of its towers stands, even if that tower received no upgrade card.
        if (!_gameItemsManagementService->IsItemUnlocked(id) || Contains(addedTowerIds, id) ||
            IsTowerTypeStanding(existingTowers, id)) {
            continue;
        }
        const InGameTowerLevelsSettingsItem* item = nullptr;
        // The first-level item is looked up by id in the whole collection, not in the pool entry;
        // a type without one gives no card.
        if (collection.TryGetTowerItem(id, TARGET_TOWER_LEVEL, item)) {
            towerCards.push_back(std::make_shared<CardDtos::BuildNewTowerInGameCardDto>(
                *item, tower->DefaultCardViewPrefab(), id, _gameItemsManagementService->NeedToShowInAsNewInCards(id)));
        }
    }
}

void InGameCardsService::AddIngredientUpgradeCards(const Data::GameSettings& settings, const Pools& pools,
                                                   const TowerList& towersWithIngredients,
                                                   CardList& ingredientCards) const {
    const auto& collection = settings.TowerIngredientCollectionSettings();
    // Works per tower, not per type: two towers carrying the same ingredient at levels 1 and 3 can
    // give two cards, for levels 2 and 4. Unlocking is not asked here, as the ingredient is
    // already in play.
    for (const Engine::Ref<Tower>& tower : towersWithIngredients) {
        const auto* info = InfoOf(tower);
        const auto* ingredient = info ? info->IngredientInfo() : nullptr;
        if (!ingredient || (pools.usePreset && !Contains(pools.allowedIds, ingredient->StringId()))) {
            continue;
        }
        const std::string& id = ingredient->StringId();
        const int next = ingredient->Level() + 1;
        const InGameIngredientLevelsSettingsItem* item = nullptr;
        Data::CardViewPrefab cardView;
        // Both the item and the card prefab of the next level must exist. An ingredient at its
        // last level has no next item and so gives no card.
        if (collection.TryGetIngredientItem(id, next, item) && collection.TryGetCardPrefab(id, next, cardView)) {
            ingredientCards.push_back(
                std::make_shared<CardDtos::UpgradeIngredientInGameCardDto>(*item, tower, cardView, id));
        }
    }
}

void InGameCardsService::AddNewIngredientCards(const Data::GameSettings& settings, const Pools& pools,
                                               const TowerList& existingTowers, const TowerList& towersWithIngredients,
                                               CardList& ingredientCards) const {
    // A new ingredient needs a live tower that carries none; destroyed towers and towers without
    // info do not count as free.
    const bool someTowerIsFree = std::any_of(existingTowers.begin(), existingTowers.end(), [](const auto& tower) {
        const auto* info = InfoOf(tower);
        return info && !info->HasIngredient();
    });
    if (!someTowerIsFree) {
        return;
    }
    const auto& collection = settings.TowerIngredientCollectionSettings();
    for (const InGameIngredientLevelsSettings* ingredient : pools.ingredients) {
        const std::string& id = ingredient->ItemStringId();
        // An ingredient type already on some tower is left to the upgrade cards and is not offered
        // as new.
        if (!_gameItemsManagementService->IsItemUnlocked(id) || IsIngredientTypePlaced(towersWithIngredients, id)) {
            continue;
        }
        const InGameIngredientLevelsSettingsItem* item = nullptr;
        Data::CardViewPrefab cardView;
        // As with upgrades, a missing item or prefab at the first level silently leaves the
        // ingredient out.
        if (collection.TryGetIngredientItem(id, TARGET_INGREDIENT_LEVEL, item) &&
            collection.TryGetCardPrefab(id, TARGET_INGREDIENT_LEVEL, cardView)) {
            ingredientCards.push_back(std::make_shared<CardDtos::AddIngredientInGameCardDto>(
                *item, id, cardView, _gameItemsManagementService->NeedToShowInAsNewInCards(id)));
        }
    }
}

IInGameCardsService::CardList InGameCardsService::Split(CardList towerCards, CardList ingredientCards,
                                                        int maxCardsCount) {
    // Ingredients are shuffled before towers, and both even when every card fits, so the number
    // and order of draws do not depend on the slot count up to here.
    RandomOrder::Shuffle(ingredientCards);
    RandomOrder::Shuffle(towerCards);
    const int towers = static_cast<int>(towerCards.size());
    const int ingredients = static_cast<int>(ingredientCards.size());
    // Everything fits, so no split is drawn. Tower cards come first: 1 tower and 2 ingredient
    // cards for 3 slots give the tower, then both ingredients.
    if (maxCardsCount >= towers + ingredients) {
        towerCards.insert(towerCards.end(), ingredientCards.begin(), ingredientCards.end());
        return towerCards;
    }
    // Ingredient slots from 1 to half the slots rounded up, both ends included.
    const int halfRoundedUp = (maxCardsCount + 1) / 2;
    // Capped by the cards at hand, so with no ingredient cards k is 0 and all slots are left to
    // towers.
    const int k = std::min(Engine::Random::Range(1, halfRoundedUp + 1), ingredients);
    // Never negative, because k is at most half the slots rounded up. With 3 slots, k of 2 and 4
    // tower cards, t is 1. Both caps keep the iterator ranges below inside their lists.
    const int t = std::min(maxCardsCount - k, towers);
    CardList cards(towerCards.begin(), towerCards.begin() + t);
    cards.insert(cards.end(), ingredientCards.begin(), ingredientCards.begin() + k);
    return cards;
}

InGameCardsService::UpgradeCards
InGameCardsService::GetUpgradableTowerCards(const TowerList& existingTowers, int maxCount,
                                            const std::vector<std::string>& allowedTowerIds) const {
    UpgradeCards cards;
    // Checked here as well, since this method is public and can be called without
    // GenerateCardsList.
    const Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        return cards;
    }
    // A copy is shuffled, because the caller's list is in placement order and must keep it.
    TowerList towers = existingTowers;
    RandomOrder::Shuffle(towers);
    const auto& collection = settings->InGameTowersCollectionSettings();
    for (const Engine::Ref<Tower>& tower : towers) {
        // Counts cards made, not towers tried, so a tower that is passed over does not use up the
        // limit.
        if (static_cast<int>(cards.size()) >= maxCount) {
            break;
        }
        const auto* info = InfoOf(tower);
        if (!info || (!allowedTowerIds.empty() && !Contains(allowedTowerIds, info->StringId()))) {
            continue;
        }
        const InGameTowerLevelsSettings* towerSettings = nullptr;
        const InGameTowerLevelsSettingsItem* item = nullptr;
        // The tower must be known to the settings and have an item one level up: a tower at level
        // 2 needs an item for level 3. A fully upgraded tower is skipped and the search goes on.
        if (collection.TryGetTowerSettings(info->StringId(), towerSettings) &&
            collection.TryGetTowerItem(info->StringId(), info->Level() + 1, item)) {
            cards.push_back(std::make_shared<CardDtos::UpgradeTowerInGameCardDto>(
                *item, tower, towerSettings->DefaultCardViewPrefab(), towerSettings->ItemStringId()));
        }
    }
    return cards;
}

} // namespace Features::GameLevel::Services
