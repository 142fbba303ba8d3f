/*
 * Joins the wallet with the currency catalogue. Balance calls and change subscriptions pass
 * straight to the wallet service with the symbol as given, while icon and existence lookups go
 * through FindEntry and touch no balance. The library reference is resolved again at each use, so
 * an absent library gives no currencies, no icon and no match rather than an error.
 */
#include "Features/Money/Impl/WalletFacade.h"

#include "Core/Extensions/StringExtensions.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Money::Impl {

WalletFacade::WalletFacade(std::shared_ptr<IWalletService> walletService, Engine::Ref<Data::MoneyLibrary> moneyLibrary)
    : _walletService(Engine::ThrowIfNull(std::move(walletService), "walletService")),
      _moneyLibrary(moneyLibrary) {}

void WalletFacade::AddOnCurrencyChanged(CurrencyChangedHandler handler) {
    _walletService->AddOnCurrencyChanged(std::move(handler));
}

void WalletFacade::RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) {
    _walletService->RemoveOnCurrencyChanged(handler);
}

void WalletFacade::AddMoney(const std::string& currencySymbol, float amount) {
    _walletService->AddMoney(currencySymbol, amount);
}

bool WalletFacade::SubtractMoney(const std::string& currencySymbol, float amount) {
    return _walletService->SubtractMoney(currencySymbol, amount);
}

float WalletFacade::GetAmount(const std::string& currencySymbol) const { return _walletService->GetAmount(currencySymbol); }

// Returns a copy of the list, so it stays usable after the library's entries are replaced; unset
// entries are still in it.
std::vector<Engine::Ref<Data::CurrencySetting>> WalletFacade::AvailableCurrencies() const {
    const Data::MoneyLibrary* library = _moneyLibrary.TryGet();
    return library ? library->Entries() : std::vector<Engine::Ref<Data::CurrencySetting>>{};
}

Engine::Ref<Engine::Sprite> WalletFacade::GetCurrencyIcon(const std::string& currencySymbol) const {
    const Data::CurrencySetting* entry = FindEntry(currencySymbol);
    return entry ? entry->Icon() : Engine::Ref<Engine::Sprite>{};
}

bool WalletFacade::HasCurrency(const std::string& currencySymbol) const { return FindEntry(currencySymbol) != nullptr; }

// An exact balance is enough, in step with SubtractMoney, which refuses only a balance below the
// amount: 50 against 50 passes, 51 does not.
bool WalletFacade::CanAfford(const std::string& currencySymbol, float amount) const {
    return amount <= GetAmount(currencySymbol);
}

const Data::CurrencySetting* WalletFacade::FindEntry(const std::string& currencySymbol) const {
    const Data::MoneyLibrary* library = _moneyLibrary.TryGet();
    if (!library) {
        return nullptr;
    }
    for (const Engine::Ref<Data::CurrencySetting>& entry : library->Entries()) {
        const Data::CurrencySetting* setting = entry.TryGet();
        // An unset entry is passed over. With "Gold" in the catalogue, "gold" finds it here, yet
        // the wallet keeps separate balances for the two spellings.
        if (setting && Core::Extensions::StringExtensions::EqualsIgnoreCase(std::string_view(setting->CurrencySymbol()), std::string_view(currencySymbol))) {
            return setting;
        }
    }
    return nullptr;
}

} // namespace Features::Money::Impl
