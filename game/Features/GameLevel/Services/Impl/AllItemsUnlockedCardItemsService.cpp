/*
 * Answers card item queries straight from the two settings collections, so unlocking is a lookup
 * and only the badge state is stored. ReportItemsCardShown adds an id to a list in memory, and
 * NeedToShowInAsNewInCards turns false once that id is found there. The list starts empty with
 * each instance, so every badge returns with a new one.
 */
#include "Features/GameLevel/Services/Impl/AllItemsUnlockedCardItemsService.h"

#include "Core/Extensions/StringExtensions.h"
#include "engine/Injection/ThrowIfNull.h"

#include <algorithm>
#include <string_view>

namespace Features::GameLevel::Services::Impl {

AllItemsUnlockedCardItemsService::AllItemsUnlockedCardItemsService(Engine::Ref<Data::GameSettings> gameSettings)
    : _gameSettings(Engine::ThrowIfNull(gameSettings, "gameSettings")) {}

// False when the settings asset is gone, which also turns the badge off and makes reports do
// nothing.
bool AllItemsUnlockedCardItemsService::IsItemUnlocked(const std::string& itemStringId) const {
    const Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        return false;
    }
    const Data::Towers::InGameTowerLevelsSettings* tower = nullptr;
    const Data::Ingredients::InGameIngredientLevelsSettings* ingredient = nullptr;
    return settings->InGameTowersCollectionSettings().TryGetTowerSettings(itemStringId, tower) ||
           settings->TowerIngredientCollectionSettings().TryGetIngredientSettings(itemStringId, ingredient);
}

bool AllItemsUnlockedCardItemsService::NeedToShowInAsNewInCards(const std::string& itemStringId) const {
    return IsItemUnlocked(itemStringId) && !WasShown(itemStringId);
}

void AllItemsUnlockedCardItemsService::ReportItemsCardShown(const std::string& itemStringId) {
    // Unknown ids are not stored, and a repeated report adds nothing, so the list holds at most
    // one entry per type.
    if (IsItemUnlocked(itemStringId) && !WasShown(itemStringId)) {
        _shownItems.push_back(itemStringId);
    }
}

bool AllItemsUnlockedCardItemsService::WasShown(const std::string& itemStringId) const {
    return std::any_of(_shownItems.begin(), _shownItems.end(), [&](const std::string& shown) {
        return Core::Extensions::StringExtensions::EqualsIgnoreCase(std::string_view(shown),
                                                                    std::string_view(itemStringId));
    });
}

} // namespace Features::GameLevel::Services::Impl
