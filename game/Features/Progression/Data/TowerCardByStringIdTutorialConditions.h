/*
 * Adds a tower's string id to the shared tutorial condition. The base still decides when the hand
 * is due; the id only tells the user which card to point at.
 */
#pragma once
#include <string>

#include "Features/Progression/Data/ATutorialConditions.h"

namespace Features::Progression::Data {

/// A tutorial condition for the card of one tower type, named by its string id.
class TowerCardByStringIdTutorialConditions final : public ATutorialConditions {
  public:
    TowerCardByStringIdTutorialConditions() = default;

    const std::string& TowerStringIdToShowHand() const { return _towerStringIdToShowHand; }
    void SetTowerStringIdToShowHand(std::string towerStringId) { _towerStringIdToShowHand = std::move(towerStringId); }

    static void Describe(Engine::FieldList<TowerCardByStringIdTutorialConditions>& fields) {
        // Inherit brings in the base's three step ids, which would otherwise be missing from this
        // type's authored fields.
        fields.Inherit<ATutorialConditions>().Field("_towerStringIdToShowHand",
                                                    &TowerCardByStringIdTutorialConditions::_towerStringIdToShowHand);
    }

  private:
    std::string _towerStringIdToShowHand;
};

} // namespace Features::Progression::Data
