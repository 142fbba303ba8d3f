/*
 * Follows the tower reference on each call, so the level is current, and a missing tower or tower
 * info gives 0.
 */
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"

#include "Features/Towers/Components/Tower.h"

namespace Features::GameLevel::Data::CardDtos {

int UpgradeTowerInGameCardDto::CurrentCardLevel() const {
    const Features::Towers::Components::Tower* tower = _tower.TryGet();
    return tower && tower->TowerInfo() ? tower->TowerInfo()->Level() : 0;
}

} // namespace Features::GameLevel::Data::CardDtos
