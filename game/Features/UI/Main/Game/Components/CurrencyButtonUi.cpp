/*
 * Turns a button's clicks into an event carrying the configured currency symbol and amount. Awake
 * adds the listener and OnDestroy removes the same binding.
 */
#include "Features/UI/Main/Game/Components/CurrencyButtonUi.h"

namespace Features::UI::Main::Game::Components {

void CurrencyButtonUi::Awake() {
    if (_button) {
        _button->onClick().AddListener(Engine::Bind(this, &CurrencyButtonUi::OnButtonClicked));
    }
}

void CurrencyButtonUi::OnDestroy() {
    if (_button) {
        _button->onClick().RemoveListener(Engine::Bind(this, &CurrencyButtonUi::OnButtonClicked));
    }
}

void CurrencyButtonUi::OnButtonClicked() { ButtonClicked.Invoke(_currencySymbol, _amount); }

} // namespace Features::UI::Main::Game::Components
