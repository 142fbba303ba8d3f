#pragma once
#include <array>

#include "engine/Assets/EnumNames.h"

namespace Features::Progression::Data {

/// The kind of in-battle card a card-type tutorial condition points at.
enum class CardType : int { Tower = 0, Ingredient = 1 };

constexpr std::array<Engine::EnumName<CardType>, 2> DescribeEnum(CardType) {
    return {{{"Tower", CardType::Tower}, {"Ingredient", CardType::Ingredient}}};
}

} // namespace Features::Progression::Data
