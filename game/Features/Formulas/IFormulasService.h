#pragma once
#include <string>

namespace Features::Formulas {

/// Balance formulas authored as formula graphs: two named ones and any number of keyed
/// single-input ones.
class IFormulasService {
  public:
    virtual ~IFormulasService() = default;

    virtual float CalculateEnemyPower(float basePower, float wavePowerMultiplier) = 0;
    virtual float CalculateCardValue(float baseValue, float scale, float cardId) = 0;
    /// True when some keyed formula has exactly this key (case-sensitive).
    virtual bool ContainsKey(const std::string& key) const = 0;
    /// Runs the first formula with this key on `inputValue`; false and 0 when no key matches.
    virtual bool TryCalculate(const std::string& key, float inputValue, float& result) = 0;
};

} // namespace Features::Formulas
