/*
 * Formats a balance and writes it to a text element, doing nothing when none is assigned.
 */
#include "Features/UI/Main/Game/Components/CurrencyUi.h"

#include "Core/Services/Text/NumberText.h"

namespace Features::UI::Main::Game::Components {

void CurrencyUi::SetValue(float value) {
    if (_valueText) {
        _valueText->SetText(Core::Services::Text::NumberText::General(value));
    }
}

} // namespace Features::UI::Main::Game::Components
