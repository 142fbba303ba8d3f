#pragma once
// The formulas service: a scene component of the global scope, registered as IFormulasService.
#include "Features/Formulas/IFormulasService.h"
#include "Features/Formulas/Impl/FormulaCalculator.h"
#include "Features/Formulas/Impl/KeyFormulaPair.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::Formulas::Impl {

class FormulasService final : public Engine::Behaviour, public IFormulasService {
  public:
    using Interfaces = Engine::TypeList<IFormulasService>;

    /// Logs the inputs and the result at information level. An absent calculator gives the
    /// error result (logged), like a calculator whose run fails.
    float CalculateEnemyPower(float basePower, float wavePowerMultiplier) override;
    float CalculateCardValue(float baseValue, float scale, float cardId) override;
    bool ContainsKey(const std::string& key) const override;
    bool TryCalculate(const std::string& key, float inputValue, float& result) override;

    /// For services built in code (tests); scenes author these.
    void SetCalculators(Engine::Ref<FormulaCalculator> enemyPower, Engine::Ref<FormulaCalculator> cardValue) {
        _enemyPowerCalculator = enemyPower;
        _cardValueCalculator = cardValue;
    }
    void SetKeyFormulaPairs(std::vector<KeyFormulaPair> pairs) { _keyFormulaPairs = std::move(pairs); }

    /// Authored: _enemyPowerCalculator, _cardValueCalculator, _keyFormulaPairs.
    static void Describe(Engine::FieldList<FormulasService>& fields);

  private:
    static float Calculate(const Engine::Ref<FormulaCalculator>& calculator, const std::vector<float>& args);

    Engine::Ref<FormulaCalculator> _enemyPowerCalculator;
    Engine::Ref<FormulaCalculator> _cardValueCalculator;
    std::vector<KeyFormulaPair> _keyFormulaPairs;
};

} // namespace Features::Formulas::Impl
