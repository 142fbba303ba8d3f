#pragma once
#include "Features/Towers/Data/IngredientInfo.h"

#include <optional>
#include <string>
#include <utility>

namespace Features::Towers::Data {

/// What the rest of the game knows about a built tower: its item id, its level and the
/// ingredient placed on it, if any.
class TowerInfo {
  public:
    TowerInfo(std::string stringId, int level) : _stringId(std::move(stringId)), _level(level) {}
    TowerInfo(std::string stringId, int level, Data::IngredientInfo ingredientInfo)
        : _stringId(std::move(stringId)), _level(level), _ingredientInfo(std::move(ingredientInfo)) {}

    const std::string& StringId() const { return _stringId; }
    int Level() const { return _level; }
    /// The placed ingredient; nullptr when the tower has none.
    const Data::IngredientInfo* IngredientInfo() const { return _ingredientInfo ? &*_ingredientInfo : nullptr; }
    bool HasIngredient() const { return _ingredientInfo.has_value(); }

    void SetLevel(int level) { _level = level; }
    /// Replaces the ingredient record with a new one.
    void SetIngredient(std::string stringId, int level) { _ingredientInfo.emplace(std::move(stringId), level); }
    /// The level of the placed ingredient. False (nothing changed) when the tower has none.
    bool UpgradeIngredient(int level) {
        if (!_ingredientInfo) {
            return false;
        }
        _ingredientInfo->SetLevel(level);
        return true;
    }

  private:
    std::string _stringId;
    int _level;
    std::optional<Data::IngredientInfo> _ingredientInfo;
};

} // namespace Features::Towers::Data
