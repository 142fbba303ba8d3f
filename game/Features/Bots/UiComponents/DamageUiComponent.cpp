/*
 * Sorts a damage number, writes its text and starts its animation, in that order. The minus sign
 * is added here, so the value should be positive.
 */
#include "Features/Bots/UiComponents/DamageUiComponent.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Text/NumberText.h"
#include "Core/Services/Utils/RenderOrderUtil.h"

namespace Features::Bots::UiComponents {

void DamageUiComponent::ShowValue(float value) {
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderWithDepth(
        transform(), Core::Data::Constants::SortingOrder::InSceneUI, 0);
    SetText("-" + Core::Services::Text::NumberText::General(value));
    PlayDamageAnimation();
}

} // namespace Features::Bots::UiComponents
