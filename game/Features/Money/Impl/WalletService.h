/*
 * Implements the wallet as an in-memory table backed by the save service. The private Balance
 * loads a symbol on first use, and SaveCurrency writes one symbol back, so a change to one
 * currency does not rewrite the others. Subscribers are held in the event member, which the two
 * subscription methods forward to.
 */
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "Features/Money/IWalletService.h"
#include "Modules/SaveLoad/ISaveLoadService.h"
#include "engine/Objects/Event.h"
#include "engine/Injection/TypeList.h"

namespace Features::Money::Impl {

class WalletService final : public IWalletService {
  public:
    using Interfaces = Engine::TypeList<IWalletService>;

    // Part of each stored key, used for both reading and writing; changing it would leave existing
    // balances under keys that are no longer read.
    static constexpr const char* CURRENCY_SAVE_PREFIX = "Currency_";

    /// A missing service is an ArgumentNullError naming "saveLoadService".
    explicit WalletService(std::shared_ptr<Modules::SaveLoad::ISaveLoadService> saveLoadService);

    void AddOnCurrencyChanged(CurrencyChangedHandler handler) override;
    void RemoveOnCurrencyChanged(const CurrencyChangedHandler& handler) override;
    void AddMoney(const std::string& currencySymbol, float amount) override;
    void AddCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) override;
    bool SubtractMoney(const std::string& currencySymbol, float amount) override;
    bool SubtractCurrency(const Engine::Ref<Data::CurrencySetting>& currencySetting, float amount) override;
    float GetAmount(const std::string& currencySymbol) const override;

    Engine::Event<const std::string&, float> OnCurrencyChanged;

  private:
    /// The balance in the table, read from storage the first time the symbol is used.
    float& Balance(const std::string& currencySymbol);
    // Needs the symbol to be in the table already; otherwise it logs an error and writes nothing.
    void SaveCurrency(const std::string& currencySymbol);

    std::shared_ptr<Modules::SaveLoad::ISaveLoadService> _saveLoadService;
    // Once a symbol is here, storage is not read for it again, so this copy decides the balance.
    std::unordered_map<std::string, float> _currencySymbolsToValuesPairs;
};

} // namespace Features::Money::Impl
