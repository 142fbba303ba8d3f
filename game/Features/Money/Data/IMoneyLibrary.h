#pragma once
#include <vector>

#include "engine/Objects/Ref.h"

namespace Features::Money::Data {

class CurrencySetting;

/// The authored catalogue of currencies.
class IMoneyLibrary {
  public:
    virtual ~IMoneyLibrary() = default;
    /// In authored order; an entry may be unset.
    virtual const std::vector<Engine::Ref<CurrencySetting>>& Entries() const = 0;
};

} // namespace Features::Money::Data
