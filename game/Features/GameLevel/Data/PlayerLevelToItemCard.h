#pragma once
#include "Features/GameLevel/Data/AInGameItems.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <vector>

namespace Features::GameLevel::Data {

/// A card preset for one player level of a battle: the towers and ingredients its cards are
/// drawn from, and whether built towers are left without upgrade cards at that level.
class PlayerLevelToItemCard {
  public:
    PlayerLevelToItemCard() = default;
    PlayerLevelToItemCard(int playerLevel, bool excludeSpawnedTowers, std::vector<Engine::Ref<AInGameItems>> itemCards)
        : _playerLevel(playerLevel), _excludeSpawnedTowers(excludeSpawnedTowers), _itemCards(std::move(itemCards)) {}

    int PlayerLevel() const { return _playerLevel; }
    bool ExcludeSpawnedTowers() const { return _excludeSpawnedTowers; }
    /// Towers and ingredients mixed, in authored order; an entry may be absent.
    const std::vector<Engine::Ref<AInGameItems>>& ItemCards() const { return _itemCards; }

    static void Describe(Engine::FieldList<PlayerLevelToItemCard>& fields) {
        fields.Field("_playerLevel", &PlayerLevelToItemCard::_playerLevel)
            .Field("_excludeSpawnedTowers", &PlayerLevelToItemCard::_excludeSpawnedTowers)
            .Field("_itemCards", &PlayerLevelToItemCard::_itemCards);
    }

  private:
    int _playerLevel = 0;
    bool _excludeSpawnedTowers = false;
    std::vector<Engine::Ref<AInGameItems>> _itemCards;
};

} // namespace Features::GameLevel::Data
