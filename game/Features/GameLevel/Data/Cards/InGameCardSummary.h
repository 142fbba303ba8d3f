#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"

#include <string>
#include <string_view>

namespace Features::GameLevel::Data::Cards {

/// Stable texts for a card, for logs and run summaries.
class InGameCardSummary {
  public:
    /// "BuildNewTower", "UpgradeTower", "AddIngredient" or "UpgradeIngredient" ("Unknown" for a
    /// value outside the kinds).
    static std::string_view Kind(const AInGameCardViewDto& card);
    /// "BuildNewTower:<id>", "UpgradeTower:<id>:<level reached>", "AddIngredient:<id>",
    /// "UpgradeIngredient:<id>:<level reached>".
    static std::string Text(const AInGameCardViewDto& card);
};

} // namespace Features::GameLevel::Data::Cards
