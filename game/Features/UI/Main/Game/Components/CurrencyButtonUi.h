#pragma once
#include <string>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"

namespace Features::UI::Main::Game::Components {

/// A button that offers an amount of a currency; a widget for templates, not placed by the game yet.
class CurrencyButtonUi final : public Engine::Behaviour {
  public:
    /// Raised on each click with the currency symbol and the amount.
    Engine::Event<const std::string&, float> ButtonClicked;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<CurrencyButtonUi>& fields) {
        fields.Field("_currencySymbol", &CurrencyButtonUi::_currencySymbol)
            .Field("_amount", &CurrencyButtonUi::_amount)
            .Field("_button", &CurrencyButtonUi::_button);
    }

  private:
    void OnButtonClicked();

    std::string _currencySymbol;
    float _amount = 0.0f;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Features::UI::Main::Game::Components
