#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"

#include <string>
#include <string_view>

namespace Features::GameLevel::Data::Cards {

/// Stable texts for a card, for logs and run summaries: the kind is the record's class.
class InGameCardSummary {
  public:
    /// "BuildNewTower", "UpgradeTower", "AddIngredient", "UpgradeIngredient", or "Unknown".
    static std::string_view Kind(const AInGameCardViewDto& card);
    /// "BuildNewTower:<id>", "UpgradeTower:<id>:<level reached>", "AddIngredient:<id>",
    /// "UpgradeIngredient:<id>:<level reached>"; "Unknown:<id>" for any other record.
    static std::string Text(const AInGameCardViewDto& card);
};

} // namespace Features::GameLevel::Data::Cards
