/*
 * Keeps the list of unlocked items in memory and writes it back after changes. The list is
 * optional: it stays unset until LoadUnlockedItems, or an earlier UnlockItem, fills it. Queries
 * and flag updates go through FindItem, which treats an unset list as having no items. Every
 * change ends in Save, which stores the whole list unless the settings switch saving off. The game
 * settings supply the start items and turn stored ids into popup data.
 */
#include "Features/GameCore/Items/Impl/GameItemsManagementService.h"

#include <string_view>

#include "Core/Extensions/StringExtensions.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::GameCore::Items::Impl {

namespace {

// Towers and ingredients share this base type, so one builder serves both.
Data::UnlockItemViewDto BuildDto(const GameLevel::Data::AInGameItems& settings) {
    return Data::UnlockItemViewDto::Build(settings.Name(), settings.ItemStringId(), settings.WinPopupVisualObjectPrefab());
}

} // namespace

// Both arguments must be present at construction. The settings reference is still tested at each
// use, because the asset can be gone later.
GameItemsManagementService::GameItemsManagementService(Engine::Ref<GameLevel::Data::GameSettings> gameSettings,
                                                       std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> saveLoadFacade)
    : _gameSettings(Engine::ThrowIfNull(gameSettings, "gameSettings")),
      _saveLoadFacade(Engine::ThrowIfNull(std::move(saveLoadFacade), "saveLoadFacade")) {}

bool GameItemsManagementService::IsItemUnlocked(const std::string& itemStringId) const {
    return FindItem(itemStringId) != nullptr;
}

bool GameItemsManagementService::NeedToShowInAsNewInCards(const std::string& itemStringId) const {
    const UnlockedItem* item = FindItem(itemStringId);
    return item && item->NeedToShowInAsNewInCards();
}

void GameItemsManagementService::LoadUnlockedItems(bool isFirstLaunch) {
    if (!isFirstLaunch) {
        // Replaces whatever is in memory with the saved list, and saves nothing.
        _unlockedItems = _saveLoadFacade->LoadUnlockedItemsData();
        return;
    }
    // Creates an empty list and discards any earlier one. It must come before AppendStartItems and
    // Save, which both dereference the list.
    _unlockedItems.emplace();
    AppendStartItems();
    Save();
}

bool GameItemsManagementService::TryGetItemsToShowPopup(std::vector<Data::UnlockItemViewDto>& itemsToShow) const {
    itemsToShow.clear();
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!_unlockedItems || _unlockedItems->empty() || !settings) {
        return false;
    }
    for (const std::shared_ptr<UnlockedItem>& item : *_unlockedItems) {
        if (!item || !item->NeedToShowPopup()) {
            continue;
        }
        const GameLevel::Data::Towers::InGameTowerLevelsSettings* tower = nullptr;
        const GameLevel::Data::Ingredients::InGameIngredientLevelsSettings* ingredient = nullptr;
        // Towers are tried first, so an id known to both collections is shown once, as a tower. An
        // id known to neither is left out but keeps its popup flag.
        if (settings->InGameTowersCollectionSettings().TryGetTowerSettings(item->ItemStringId(), tower)) {
            itemsToShow.push_back(BuildDto(*tower));
        } else if (settings->TowerIngredientCollectionSettings().TryGetIngredientSettings(item->ItemStringId(), ingredient)) {
            itemsToShow.push_back(BuildDto(*ingredient));
        }
    }
    return !itemsToShow.empty();
}

void GameItemsManagementService::UnlockItem(const std::string& itemStringId, bool needToShowPopup) {
    if (!_unlockedItems) {
        // Unlocking before the load would be overwritten by it; start the list here instead
        // so the unlock is kept and saved.
        _unlockedItems = _saveLoadFacade->LoadUnlockedItemsData();
    }
    // Keeps ids unique regardless of case: with "Archer" unlocked, unlocking "archer" adds nothing
    // and leaves the existing flags alone, even if a popup was asked for.
    if (FindItem(itemStringId)) {
        return;
    }
    _unlockedItems->push_back(std::make_shared<UnlockedItem>(itemStringId, true, needToShowPopup));
    Save();
}

void GameItemsManagementService::ReportItemsCardShown(const std::string& itemStringId) {
    UnlockedItem* item = FindItem(itemStringId);
    // An unknown item or a flag that is already cleared ends here, so showing the same card
    // repeatedly does not write the save each time.
    if (!item || !item->NeedToShowInAsNewInCards()) {
        return;
    }
    item->SetNeedToShowInCardsAsNew(false);
    Save();
}

void GameItemsManagementService::ReportItemPopupShown(const std::vector<std::string>& itemStringIds) {
    // Collects the changes for a single save. Of three ids where one is unknown and one was
    // already shown, one flag is cleared and the list is saved once; with no change there is no
    // save.
    bool changed = false;
    for (const std::string& itemStringId : itemStringIds) {
        UnlockedItem* item = FindItem(itemStringId);
        if (item && item->NeedToShowPopup()) {
            item->SetNeedToShowPopup(false);
            changed = true;
        }
    }
    if (changed) {
        Save();
    }
}

// A linear search that returns the first match. The pointer is to the item owned by the list, so
// callers can change its flags through it, but must not keep it past a reload of the list.
GameItemsManagementService::UnlockedItem* GameItemsManagementService::FindItem(const std::string& itemStringId) const {
    if (!_unlockedItems) {
        return nullptr;
    }
    for (const std::shared_ptr<UnlockedItem>& item : *_unlockedItems) {
        if (item && Core::Extensions::StringExtensions::EqualsIgnoreCase(std::string_view(item->ItemStringId()),
                                                                         std::string_view(itemStringId))) {
            return item.get();
        }
    }
    return nullptr;
}

// Needs the list to exist already. Without the settings asset it adds nothing.
void GameItemsManagementService::AppendStartItems() {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        return;
    }
    for (const auto& tower : settings->UnLockedTowersOnStart()) {
        if (const auto* towerSettings = tower.TryGet()) {
            // Start items are marked as new on the cards but get no unlock popup, unlike the items
            // won in a level.
            _unlockedItems->push_back(std::make_shared<UnlockedItem>(towerSettings->ItemStringId(), true, false));
        }
    }
    for (const auto& ingredient : settings->UnLockedIngredientsOnStart()) {
        if (const auto* ingredientSettings = ingredient.TryGet()) {
            _unlockedItems->push_back(std::make_shared<UnlockedItem>(ingredientSettings->ItemStringId(), true, false));
        }
    }
}

void GameItemsManagementService::Save() {
    // Without the settings asset the switch is unknown; saving then keeps the player's data.
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (settings && !settings->EnableSaveLoad()) {
        return;
    }
    // Dereferences the list without a test, so callers must have filled it first; each of them
    // does so or has found an item in it.
    _saveLoadFacade->SaveUnlockedItemsData(&*_unlockedItems);
}

} // namespace Features::GameCore::Items::Impl
