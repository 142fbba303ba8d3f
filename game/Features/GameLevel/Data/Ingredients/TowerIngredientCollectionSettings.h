#pragma once
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <string_view>
#include <vector>

namespace Features::GameLevel::Data::Ingredients {

/// Every ingredient type of the game. Types are found by id ignoring case and levels by exact
/// level, the first match in list order winning; a miss gives false and an empty result.
class TowerIngredientCollectionSettings {
  public:
    /// An entry may be absent (null in the file); lookups pass over it.
    const std::vector<Engine::Ref<InGameIngredientLevelsSettings>>& IngredientsSettings() const {
        return _ingredientsSettings;
    }

    bool TryGetIngredientSettings(std::string_view ingredientStringId,
                                  const InGameIngredientLevelsSettings*& ingredientLevelsSettings) const;
    bool TryGetIngredientItem(std::string_view ingredientStringId, int level,
                              const InGameIngredientLevelsSettingsItem*& ingredientLevelsSettingsItem) const;
    /// The level item's card view when it is live, else the type's default; true when the
    /// result is live. A known type at an unknown level still gives its default.
    bool TryGetCardPrefab(std::string_view ingredientStringId, int level, CardViewPrefab& cardPrefab) const;
    /// The level item's ingredient template; true when it is live.
    bool TryGetIngredientPrefab(std::string_view ingredientStringId, int level,
                                Engine::Ref<Engine::Prefab>& ingredientPrefab) const;

    void SetIngredientsSettings(std::vector<Engine::Ref<InGameIngredientLevelsSettings>> ingredients) {
        _ingredientsSettings = std::move(ingredients);
    }

    static void Describe(Engine::FieldList<TowerIngredientCollectionSettings>& fields) {
        fields.Field("_ingredientsSettings", &TowerIngredientCollectionSettings::_ingredientsSettings);
    }

  private:
    std::vector<Engine::Ref<InGameIngredientLevelsSettings>> _ingredientsSettings;
};

} // namespace Features::GameLevel::Data::Ingredients
