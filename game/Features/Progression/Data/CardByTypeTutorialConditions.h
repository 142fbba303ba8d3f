/*
 * Adds a card kind to the shared three-step tutorial condition, so a user can match it against the
 * cards on offer.
 */
#pragma once
#include "Features/Progression/Data/ATutorialConditions.h"
#include "Features/Progression/Data/CardType.h"

namespace Features::Progression::Data {

/// A tutorial condition for the level-up cards of one kind.
class CardByTypeTutorialConditions final : public ATutorialConditions {
  public:
    CardByTypeTutorialConditions() = default;

    // The enum is written as Data::CardType because this method's name hides the plain type name
    // inside the class.
    Data::CardType CardType() const { return _cardType; }
    void SetCardType(Data::CardType cardType) { _cardType = cardType; }

    static void Describe(Engine::FieldList<CardByTypeTutorialConditions>& fields) {
        fields.Inherit<ATutorialConditions>().Field("_cardType", &CardByTypeTutorialConditions::_cardType);
    }

  private:
    Data::CardType _cardType = Data::CardType::Tower;
};

} // namespace Features::Progression::Data
