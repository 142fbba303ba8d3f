#pragma once
#include <string>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Text.h"

namespace Features::UI::Main::Game::Components {

/// A currency's balance as text; a widget for templates, not placed by the game yet.
class CurrencyUi final : public Engine::Behaviour {
  public:
    const std::string& CurrencySymbol() const { return _currencySymbol; }
    /// The value in the default float text form ("1.5", "200").
    void SetValue(float value);

    static void Describe(Engine::FieldList<CurrencyUi>& fields) {
        fields.Field("_currencySymbol", &CurrencyUi::_currencySymbol).Field("_valueText", &CurrencyUi::_valueText);
    }

  private:
    std::string _currencySymbol;
    Engine::Ref<Engine::Text> _valueText;
};

} // namespace Features::UI::Main::Game::Components
