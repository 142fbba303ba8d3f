/*
 * Offers balances and catalogue data behind one interface. It stores no balance of its own:
 * amounts come from the shared wallet service, symbols and icons from the library asset. CanAfford
 * builds on GetAmount, and so compares symbols exactly, while GetCurrencyIcon and HasCurrency
 * share the private FindEntry and so agree on what matches.
 */
#pragma once
#include <memory>

#include "Features/Money/Data/MoneyLibrary.h"
#include "Features/Money/IWalletFacade.h"
#include "Features/Money/IWalletService.h"
#include "engine/Injection/TypeList.h"

namespace Features::Money::Impl {

class WalletFacade final : public IWalletFacade {
  public:
    using Interfaces = Engine::TypeList<IWalletFacade>;

    /// A missing wallet is an ArgumentNullError naming "walletService"; the library may be absent.
    WalletFacade(std::shared_ptr<IWalletService> walletService, Engine::Ref<Data::MoneyLibrary> moneyLibrary);

    void AddOnCurrencyChanged(CurrencyChangedHandler handler) override;
    void RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) override;
    void AddMoney(const std::string& currencySymbol, float amount) override;
    bool SubtractMoney(const std::string& currencySymbol, float amount) override;
    float GetAmount(const std::string& currencySymbol) const override;
    std::vector<Engine::Ref<Data::CurrencySetting>> AvailableCurrencies() const override;
    Engine::Ref<Engine::Sprite> GetCurrencyIcon(const std::string& currencySymbol) const override;
    bool HasCurrency(const std::string& currencySymbol) const override;
    bool CanAfford(const std::string& currencySymbol, float amount) const override;

  private:
    /// The first live catalogue entry whose symbol matches ignoring case; nullptr when none.
    const Data::CurrencySetting* FindEntry(const std::string& currencySymbol) const;

    // Not null once construction succeeds, because the constructor passes it through ThrowIfNull;
    // the methods therefore use it without a test.
    std::shared_ptr<IWalletService> _walletService;
    // Kept as a reference to resolve with TryGet, not as a raw pointer, because the library may be
    // absent.
    Engine::Ref<Data::MoneyLibrary> _moneyLibrary;
};

} // namespace Features::Money::Impl
