/*
 * Keeps balances in a table that is filled from storage on demand. A change checks the amount,
 * gets the entry through Balance, updates it, saves it and only then raises the event. AddCurrency
 * and SubtractCurrency resolve the asset to its symbol and take the same path.
 */
#include "Features/Money/Impl/WalletService.h"

#include "engine/Injection/ThrowIfNull.h"
#include "engine/Platform/Log.h"

namespace Features::Money::Impl {

WalletService::WalletService(std::shared_ptr<Modules::SaveLoad::ISaveLoadService> saveLoadService)
    : _saveLoadService(Engine::ThrowIfNull(std::move(saveLoadService), "saveLoadService")) {}

void WalletService::AddOnCurrencyChanged(CurrencyChangedHandler handler) { OnCurrencyChanged.Add(std::move(handler)); }

void WalletService::RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) { OnCurrencyChanged.Remove(handler); }

void WalletService::AddMoney(const std::string& currencySymbol, float amount) {
    // Written as a negated comparison so that NaN is refused too; `amount <= 0.0f` would let it
    // through and spoil the balance.
    if (!(amount > 0.0f)) {
        Engine::Log::Warning("WalletService: Attempted to add non-positive amount of currency");
        return;
    }
    float& balance = Balance(currencySymbol);
    balance += amount;
    // Copied before the event, so handlers are told the value this change produced. Saving comes
    // first, so a handler runs when the new balance has already been handed to storage.
    const float newBalance = balance;
    SaveCurrency(currencySymbol);
    OnCurrencyChanged.Invoke(currencySymbol, newBalance);
}

void WalletService::AddCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) {
    if (const Data::CurrencySetting* setting = currencySetting.TryGet()) {
        AddMoney(setting->CurrencySymbol(), amount);
    }
}

bool WalletService::SubtractMoney(const std::string& currencySymbol, float amount) {
    if (!(amount > 0.0f)) {
        Engine::Log::Warning("WalletService: Attempted to subtract non-positive amount of currency");
        return false;
    }
    float& balance = Balance(currencySymbol);
    // With a balance of 30, subtracting 50 stops here with no save and no event; subtracting 30
    // goes on and leaves 0.
    if (balance < amount) {
        return false;
    }
    balance -= amount;
    const float newBalance = balance;
    SaveCurrency(currencySymbol);
    OnCurrencyChanged.Invoke(currencySymbol, newBalance);
    return true;
}

bool WalletService::SubtractCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) {
    const Data::CurrencySetting* setting = currencySetting.TryGet();
    return setting && SubtractMoney(setting->CurrencySymbol(), amount);
}

float WalletService::GetAmount(const std::string& currencySymbol) const {
    // Uses find because operator[] would insert a zero entry, and Balance would then take that
    // zero for the loaded value and skip storage.
    const auto found = _currencySymbolsToValuesPairs.find(currencySymbol);
    return found == _currencySymbolsToValuesPairs.end() ? 0.0f : found->second;
}

float& WalletService::Balance(const std::string& currencySymbol) {
    auto found = _currencySymbolsToValuesPairs.find(currencySymbol);
    if (found == _currencySymbolsToValuesPairs.end()) {
        // The symbol "Gold" is read from the key "Currency_Gold", with 0 as the default. The
        // returned reference stays valid when later symbols are added, since unordered_map does
        // not move its elements on a rehash.
        const float stored = _saveLoadService->LoadFloat(CURRENCY_SAVE_PREFIX + currencySymbol, 0.0f);
        found = _currencySymbolsToValuesPairs.emplace(currencySymbol, stored).first;
    }
    return found->second;
}

void WalletService::SaveCurrency(const std::string& currencySymbol) {
    const auto found = _currencySymbolsToValuesPairs.find(currencySymbol);
    // Both callers go through Balance first, which creates the entry, so this branch only guards a
    // call made without that step.
    if (found == _currencySymbolsToValuesPairs.end()) {
        Engine::Log::Error("WalletService: CurrencyData is null");
        return;
    }
    _saveLoadService->SaveFloat(CURRENCY_SAVE_PREFIX + currencySymbol, found->second);
}

} // namespace Features::Money::Impl
