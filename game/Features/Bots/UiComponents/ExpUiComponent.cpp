/*
 * Formats an experience gain, then hands the object to the shared animation, which finally
 * destroys it.
 */
#include "Features/Bots/UiComponents/ExpUiComponent.h"

#include "Core/Services/Text/NumberText.h"

namespace Features::Bots::UiComponents {

void ExpUiComponent::ShowValue(float value) {
    SetText("+" + Core::Services::Text::NumberText::General(value) + "$");
    PlayDamageAnimation();
}

} // namespace Features::Bots::UiComponents
