/*
 * Turns a policy name into a function that picks an index from an offer. Only the value policy
 * looks at the cards themselves, scoring each by its kind less its current level; the random one
 * draws from the caller's generator.
 */
#include "CardPolicies.h"

#include <string_view>

#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"

namespace App {

using Features::GameLevel::Data::Cards::AInGameCardViewDto;
using Features::GameLevel::Data::Cards::InGameCardSummary;

namespace {

float KindValue(std::string_view kind) {
    if (kind == "BuildNewTower") {
        return 40.0f;
    }
    if (kind == "UpgradeTower") {
        return 30.0f;
    }
    if (kind == "AddIngredient") {
        return 20.0f;
    }
    if (kind == "UpgradeIngredient") {
        return 10.0f;
    }
    return 0.0f;
}

// A strict > lets the earliest card win a tie. Null entries are passed over; if all are null the
// result is 0.
std::size_t MostValued(const OfferedCards& cards) {
    std::size_t best = 0;
    for (std::size_t index = 1; index < cards.size(); ++index) {
        if (cards[index] && (!cards[best] || CardValue(*cards[index]) > CardValue(*cards[best]))) {
            best = index;
        }
    }
    return best;
}

} // namespace

// A BuildNewTower card at level 3 scores 40 - 3 = 37 and still beats an UpgradeTower at level 1
// with 29.
float CardValue(const AInGameCardViewDto& card) {
    return KindValue(InGameCardSummary::Kind(card)) - static_cast<float>(card.CurrentCardLevel());
}

const std::vector<std::string>& CardPolicyNames() {
    static const std::vector<std::string> names{"random", "first", "value"};
    return names;
}

CardPolicy MakeCardPolicy(const std::string& name, Engine::RandomGenerator& choices) {
    if (name == "first") {
        return [](const OfferedCards&) { return std::size_t{0}; };
    }
    if (name == "value") {
        return [](const OfferedCards& cards) { return MostValued(cards); };
    }
    return [&choices](const OfferedCards& cards) {
        return static_cast<std::size_t>(choices.Range(0, static_cast<std::int32_t>(cards.size())));
    };
}

} // namespace App
