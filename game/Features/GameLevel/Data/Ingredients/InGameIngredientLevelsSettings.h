/*
 * Keeps an ingredient type's level items in a list and finds one by the level number stored in the
 * item, not by its position. The list is neither sorted nor checked for gaps or duplicates here.
 */
#pragma once
#include "Features/GameLevel/Data/AInGameItems.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettingsItem.h"
#include "engine/Assets/FieldList.h"

#include <vector>

namespace Features::GameLevel::Data::Ingredients {

/// One ingredient type with its levels in authored order.
class InGameIngredientLevelsSettings final : public AInGameItems {
  public:
    const std::vector<InGameIngredientLevelsSettingsItem>& IngredientLevels() const { return _ingredientLevels; }

    /// The first item of exactly that level; `item` is nullptr when there is none.
    bool TryGetIngredientItem(int level, const InGameIngredientLevelsSettingsItem*& item) const {
        // Cleared first, so a failed search never leaves the caller with an older pointer.
        item = nullptr;
        for (const InGameIngredientLevelsSettingsItem& candidate : _ingredientLevels) {
            if (candidate.Level() == level) {
                // Points into the list, so it is good only until the levels are replaced. With
                // levels 1, 3, 3, asking for 3 gives the second item and asking for 2 gives none.
                item = &candidate;
                return true;
            }
        }
        return false;
    }

    void SetIngredientLevels(std::vector<InGameIngredientLevelsSettingsItem> levels) {
        _ingredientLevels = std::move(levels);
    }

    static void Describe(Engine::FieldList<InGameIngredientLevelsSettings>& fields) {
        fields.Inherit<AInGameItems>().Field("_ingredientLevels", &InGameIngredientLevelsSettings::_ingredientLevels);
    }

  private:
    std::vector<InGameIngredientLevelsSettingsItem> _ingredientLevels;
};

} // namespace Features::GameLevel::Data::Ingredients
