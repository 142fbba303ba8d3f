#include "Features/GameLevel/Components/AInGameCardViewComponent.h"

#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"

namespace Features::GameLevel::Components {

void AInGameCardViewComponent::SetData(CardViewDtoPtr cardViewDto) {
    _cardViewDto = std::move(cardViewDto);
    _currentCardLevel = _cardViewDto ? _cardViewDto->CurrentCardLevel() : 0;
}

void AInGameCardViewComponent::OnButtonClick() {
    ButtonClicked.Invoke(_cardViewDto, *this);
}

} // namespace Features::GameLevel::Components
