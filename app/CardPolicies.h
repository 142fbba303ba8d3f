#pragma once
// How autoplay chooses one card of a level-up offer. Three players that the balance table
// compares: one who picks at random, one who always takes the first card, and one who values
// what each card gives the field.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "engine/Math/RandomGenerator.h"

namespace App {

using OfferedCards = std::vector<std::shared_ptr<Features::GameLevel::Data::Cards::AInGameCardViewDto>>;
/// The index of the chosen card in a non-empty offer.
using CardPolicy = std::function<std::size_t(const OfferedCards& cards)>;

/// The policy named "random", "first" or "value"; draws, if any, come from `choices`, which
/// must outlive the policy. An unknown name gives the random policy.
CardPolicy MakeCardPolicy(const std::string& name, Engine::RandomGenerator& choices);

/// The names the command line accepts, in the order the balance table lists them.
const std::vector<std::string>& CardPolicyNames();

/// What the "value" player thinks a card is worth: a new tower adds a gun to the field, an
/// upgrade strengthens one, an ingredient adds to a tower's shots; a lower level gains more.
float CardValue(const Features::GameLevel::Data::Cards::AInGameCardViewDto& card);

} // namespace App
