/*
 * Holds the currency assets as one asset and exposes them through IMoneyLibrary, the interface
 * listed for injection.
 */
#pragma once
#include <vector>

#include "Features/Money/Data/CurrencySetting.h"
#include "Features/Money/Data/IMoneyLibrary.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Injection/TypeList.h"

namespace Features::Money::Data {

class MoneyLibrary final : public Engine::ScriptableObject, public IMoneyLibrary {
  public:
    using Interfaces = Engine::TypeList<IMoneyLibrary>;

    // Refers to the member itself, so a reference or iterator kept by a caller does not survive
    // SetEntries. The order matters: the wallet facade takes the first match.
    const std::vector<Engine::Ref<CurrencySetting>>& Entries() const override { return _entries; }
    void SetEntries(std::vector<Engine::Ref<CurrencySetting>> entries) { _entries = std::move(entries); }

    static void Describe(Engine::FieldList<MoneyLibrary>& fields) { fields.Field("_entries", &MoneyLibrary::_entries); }

  private:
    std::vector<Engine::Ref<CurrencySetting>> _entries;
};

} // namespace Features::Money::Data
