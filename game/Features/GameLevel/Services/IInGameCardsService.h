#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <vector>

namespace Features::Towers::Components {
class Tower;
}

namespace Features::GameLevel::Services {

/// Chooses the cards of one level-up.
class IInGameCardsService {
  public:
    using CardList = std::vector<std::shared_ptr<Data::Cards::AInGameCardViewDto>>;
    using TowerList = std::vector<Engine::Ref<Towers::Components::Tower>>;

    virtual ~IInGameCardsService() = default;

    /// The cards to offer at `playerLevel`, at most `maxCardsCount` (none when it is 0 or
    /// less); possibly empty. `existingTowers` are the built towers and `towersWithIngredients`
    /// those of them carrying an ingredient, both in placement order. The offered items are
    /// reported as shown.
    virtual CardList GenerateCardsList(const Data::LevelSettings& levelSettings, int playerLevel, int maxCardsCount,
                                       const TowerList& existingTowers, const TowerList& towersWithIngredients,
                                       bool containsFreePlacement, bool containsBuiltTowers) = 0;
};

} // namespace Features::GameLevel::Services
