#pragma once
#include <string>
#include <vector>

#include "Features/Money/IWalletService.h"
#include "engine/Rendering/Sprite.h"

namespace Features::Money {

/// The wallet with the currency catalogue: catalogue lookups ignore letter case, balances do not.
class IWalletFacade {
  public:
    using CurrencyChangedHandler = IWalletService::CurrencyChangedHandler;

    virtual ~IWalletFacade() = default;

    virtual void AddOnCurrencyChanged(CurrencyChangedHandler handler) = 0;
    virtual void RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) = 0;
    virtual void AddMoney(const std::string& currencySymbol, float amount) = 0;
    virtual bool SubtractMoney(const std::string& currencySymbol, float amount) = 0;
    virtual float GetAmount(const std::string& currencySymbol) const = 0;
    /// The catalogue's entries; empty without a catalogue.
    virtual std::vector<Engine::Ref<Data::CurrencySetting>> AvailableCurrencies() const = 0;
    /// The icon of the catalogue entry; unset when there is none.
    virtual Engine::Ref<Engine::Sprite> GetCurrencyIcon(const std::string& currencySymbol) const = 0;
    virtual bool HasCurrency(const std::string& currencySymbol) const = 0;
    /// amount <= GetAmount(currencySymbol).
    virtual bool CanAfford(const std::string& currencySymbol, float amount) const = 0;
};

} // namespace Features::Money
