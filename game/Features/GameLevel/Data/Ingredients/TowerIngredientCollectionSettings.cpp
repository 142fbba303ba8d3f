/*
 * Resolves an ingredient id, and where needed a level, to the type's settings, a level item, a
 * card view or an ingredient template. Every lookup goes through TryGetIngredientSettings and
 * clears its output before searching, so a failure leaves no older value behind. The pointers
 * handed out lead into the settings assets, which the collection only refers to.
 */
#include "Features/GameLevel/Data/Ingredients/TowerIngredientCollectionSettings.h"

#include "Core/Extensions/StringExtensions.h"

namespace Features::GameLevel::Data::Ingredients {

bool TowerIngredientCollectionSettings::TryGetIngredientSettings(
    std::string_view ingredientStringId, const InGameIngredientLevelsSettings*& ingredientLevelsSettings) const {
    ingredientLevelsSettings = nullptr;
    for (const Engine::Ref<InGameIngredientLevelsSettings>& entry : _ingredientsSettings) {
        const InGameIngredientLevelsSettings* settings = entry.TryGet();
        // An absent entry is skipped. Ids are compared without regard to case and the first match
        // wins, so a later entry whose id differs only in case is not reached.
        if (settings &&
            Core::Extensions::StringExtensions::EqualsIgnoreCase(settings->ItemStringId(), ingredientStringId)) {
            ingredientLevelsSettings = settings;
            return true;
        }
    }
    return false;
}

bool TowerIngredientCollectionSettings::TryGetIngredientItem(
    std::string_view ingredientStringId, int level,
    const InGameIngredientLevelsSettingsItem*& ingredientLevelsSettingsItem) const {
    ingredientLevelsSettingsItem = nullptr;
    const InGameIngredientLevelsSettings* settings = nullptr;
    // The && keeps settings from being followed while it is still null.
    return TryGetIngredientSettings(ingredientStringId, settings) &&
           settings->TryGetIngredientItem(level, ingredientLevelsSettingsItem);
}

bool TowerIngredientCollectionSettings::TryGetCardPrefab(std::string_view ingredientStringId, int level,
                                                         CardViewPrefab& cardPrefab) const {
    cardPrefab = {};
    const InGameIngredientLevelsSettings* settings = nullptr;
    if (!TryGetIngredientSettings(ingredientStringId, settings)) {
        return false;
    }
    const InGameIngredientLevelsSettingsItem* item = nullptr;
    // The result can be ignored because item stays null when the level is missing. A known type
    // can thus still give its default view for a level it does not have.
    settings->TryGetIngredientItem(level, item);
    cardPrefab =
        item && item->IngredientCardViewPrefab() ? item->IngredientCardViewPrefab() : settings->DefaultCardViewPrefab();
    return static_cast<bool>(cardPrefab);
}

bool TowerIngredientCollectionSettings::TryGetIngredientPrefab(std::string_view ingredientStringId, int level,
                                                               Engine::Ref<Engine::Prefab>& ingredientPrefab) const {
    ingredientPrefab = {};
    const InGameIngredientLevelsSettingsItem* item = nullptr;
    if (TryGetIngredientItem(ingredientStringId, level, item)) {
        ingredientPrefab = item->IngredientPrefab();
    }
    // Tests the template and not the search, so an item found without a live template also gives
    // false.
    return static_cast<bool>(ingredientPrefab);
}

} // namespace Features::GameLevel::Data::Ingredients
