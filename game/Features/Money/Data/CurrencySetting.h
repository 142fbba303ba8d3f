/*
 * Makes a currency an asset that can also be handed out as a reward, since it derives from
 * ARewardable. Describe ties the private fields to their authored names, and the wallet code reads
 * them back through the getters.
 */
#pragma once
#include <string>

#include "Features/Money/Data/ARewardable.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

namespace Features::Money::Data {

/// One currency of the catalogue: its symbol (the wallet's key) and its icon.
class CurrencySetting final : public ARewardable {
  public:
    const std::string& CurrencySymbol() const { return _currencySymbol; }
    const Engine::Ref<Engine::Sprite>& Icon() const { return _icon; }

    void SetCurrencySymbol(std::string symbol) { _currencySymbol = std::move(symbol); }
    void SetIcon(Engine::Ref<Engine::Sprite> icon) { _icon = icon; }

    static void Describe(Engine::FieldList<CurrencySetting>& fields) {
        fields.Inherit<ARewardable>()
            .Field("_currencySymbol", &CurrencySetting::_currencySymbol)
            .Field("_icon", &CurrencySetting::_icon);
    }

  private:
    // The wallet service builds its storage key from this text, so renaming a symbol makes the
    // wallet look for the balance under another key.
    std::string _currencySymbol;
    Engine::Ref<Engine::Sprite> _icon;
};

} // namespace Features::Money::Data
