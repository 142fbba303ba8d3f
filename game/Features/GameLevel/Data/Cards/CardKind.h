#pragma once

namespace Features::GameLevel::Data::Cards {

/// What a level-up card does; each kind is exactly one record class.
enum class CardKind {
    BuildNewTower,     ///< BuildNewTowerInGameCardDto
    UpgradeTower,      ///< UpgradeTowerInGameCardDto
    AddIngredient,     ///< AddIngredientInGameCardDto
    UpgradeIngredient, ///< UpgradeIngredientInGameCardDto
};

} // namespace Features::GameLevel::Data::Cards
