#pragma once
#include <string>

#include "Features/Money/Data/CurrencySetting.h"
#include "engine/Objects/Delegate.h"
#include "engine/Objects/Ref.h"

namespace Features::Money {

/// The player's balance of each currency, by symbol (exact, case-sensitive). Every balance is
/// stored in the preferences on each change, and a change event follows every change.
class IWalletService {
  public:
    /// (currency symbol, new balance)
    using CurrencyChangedHandler = Engine::Delegate<const std::string&, float>;

    virtual ~IWalletService() = default;

    virtual void AddOnCurrencyChanged(CurrencyChangedHandler handler) = 0;
    virtual void RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) = 0;
    /// A non-positive amount is refused with a warning.
    virtual void AddMoney(const std::string& currencySymbol, float amount) = 0;
    /// An absent setting adds nothing.
    virtual void AddCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) = 0;
    /// False, changing nothing, for a non-positive amount or a balance below it.
    virtual bool SubtractMoney(const std::string& currencySymbol, float amount) = 0;
    /// An absent setting subtracts nothing (false).
    virtual bool SubtractCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) = 0;
    /// The balance in memory; 0 for a currency not yet added to or subtracted from in this run.
    virtual float GetAmount(const std::string& currencySymbol) const = 0;
};

} // namespace Features::Money
