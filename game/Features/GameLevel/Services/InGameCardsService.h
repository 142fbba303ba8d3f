#pragma once
#include "engine/Injection/TypeList.h"
// Card generation for a level-up.
//
// The pools are the level's card preset for the player level when it has one (towers and
// ingredients in preset order, and only the preset's ids, compared exactly, may be upgraded),
// else every type of the game settings. With no tower built the offer is build cards of
// shuffled unlocked towers. Otherwise it gathers upgrade cards (at most one while a placement
// is free, two when none is), build cards of unlocked types not standing yet (only while a
// placement is free), ingredient upgrades, and add-ingredient cards while some tower has none;
// when these outnumber the slots, a draw splits the slots between the tower and the ingredient
// side. Only the cards kept are reported as shown.
//
// Random draws, all from the shared stream, in this order: with no tower built one key per
// unlocked pool tower; else one key per built tower (when upgrades are looked for), one per
// ingredient card, one per tower card, then the split. Two mends: no card at all for a count
// of 0 or less, and no build card without a free placement.
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Services/IInGameCardItemsService.h"
#include "Features/GameLevel/Services/IInGameCardsService.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::GameLevel::Services {

class InGameCardsService final : public IInGameCardsService {
  public:
    using Interfaces = Engine::TypeList<IInGameCardsService>;
    /// The level a newly built tower starts at.
    static constexpr int TARGET_TOWER_LEVEL = 1;
    /// The level a newly added ingredient starts at.
    static constexpr int TARGET_INGREDIENT_LEVEL = 1;

    using UpgradeCards = std::vector<std::shared_ptr<Data::CardDtos::UpgradeTowerInGameCardDto>>;

    /// The first missing dependency is named in an ArgumentNullError.
    InGameCardsService(Engine::Ref<Data::GameSettings> gameSettings,
                       std::shared_ptr<IInGameCardItemsService> gameItemsManagementService);

    CardList GenerateCardsList(const Data::LevelSettings& levelSettings, int playerLevel, int maxCardsCount,
                               const TowerList& existingTowers, const TowerList& towersWithIngredients,
                               bool containsFreePlacement, bool containsBuiltTowers) override;

    /// Upgrade cards of the towers in shuffled order, at most `maxCount`; a tower is passed over
    /// when `allowedTowerIds` is not empty and lacks its id (exact), or when its next level has
    /// no item.
    UpgradeCards GetUpgradableTowerCards(const TowerList& existingTowers, int maxCount,
                                         const std::vector<std::string>& allowedTowerIds) const;

    /// The offer rules that a card applied later is checked against again (ids ignoring case):
    /// some tower of the list is of the type, and some tower of the list carries an ingredient
    /// of the type.
    static bool IsTowerTypeStanding(const TowerList& towers, const std::string& id);
    static bool IsIngredientTypePlaced(const TowerList& towers, const std::string& id);

  private:
    struct Pools;

    Pools MakePools(const Data::GameSettings& settings, const Data::LevelSettings& levelSettings,
                    int playerLevel) const;
    CardList FirstTowerCards(const Pools& pools, int maxCardsCount) const;
    CardList BuiltTowersCards(const Data::GameSettings& settings, const Pools& pools, int maxCardsCount,
                              const TowerList& existingTowers, const TowerList& towersWithIngredients,
                              bool containsFreePlacement) const;
    void AddNewTowerCards(const Data::GameSettings& settings, const Pools& pools, const TowerList& existingTowers,
                          const std::vector<std::string>& addedTowerIds, CardList& towerCards) const;
    void AddIngredientUpgradeCards(const Data::GameSettings& settings, const Pools& pools,
                                   const TowerList& towersWithIngredients, CardList& ingredientCards) const;
    void AddNewIngredientCards(const Data::GameSettings& settings, const Pools& pools, const TowerList& existingTowers,
                               const TowerList& towersWithIngredients, CardList& ingredientCards) const;
    static CardList Split(CardList towerCards, CardList ingredientCards, int maxCardsCount);

    Engine::Ref<Data::GameSettings> _gameSettings;
    std::shared_ptr<IInGameCardItemsService> _gameItemsManagementService;
};

} // namespace Features::GameLevel::Services
