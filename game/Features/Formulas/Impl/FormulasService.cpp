/*
 * Turns balance questions into calculator runs. Each public calculation packs its inputs into an
 * ordered list and passes it to the private Calculate, which is the one place that checks for an
 * unset calculator. Enemy power and card value have a calculator of their own and log before and
 * after the run; keyed formulas are looked up in the authored pair list and log nothing here
 * themselves.
 */
#include "Features/Formulas/Impl/FormulasService.h"

#include "Core/Services/Text/NumberText.h"
#include "engine/Assets/FieldList.h"
#include "engine/Platform/Log.h"

namespace Features::Formulas::Impl {

using Core::Services::Text::NumberText::General;

float FormulasService::CalculateEnemyPower(float basePower, float wavePowerMultiplier) {
    Engine::Log::Info("FORMULA: Calculating enemy power: basePower: " + General(basePower) +
                      ", wavePowerMultiplier: " + General(wavePowerMultiplier));
    // The graph receives the inputs by position, so this order has to match the order its
    // "Execute" event takes them in.
    const float result = Calculate(_enemyPowerCalculator, {basePower, wavePowerMultiplier});
    Engine::Log::Info("FORMULA: Enemy power calculated: " + General(result));
    return result;
}

float FormulasService::CalculateCardValue(float baseValue, float scale, float cardId) {
    Engine::Log::Info("FORMULA: Calculating card value: baseValue: " + General(baseValue) +
                      ", scale: " + General(scale) + ", cardId: " + General(cardId));
    const float result = Calculate(_cardValueCalculator, {baseValue, scale, cardId});
    Engine::Log::Info("FORMULA: Card value calculated: " + General(result));
    return result;
}

// The match is exact and case-sensitive, and a pair counts even when its formula is unset.
bool FormulasService::ContainsKey(const std::string& key) const {
    for (const KeyFormulaPair& pair : _keyFormulaPairs) {
        if (pair.Key() == key) {
            return true;
        }
    }
    return false;
}

// True means that the key was found, not that the run succeeded: a pair with an unset formula
// gives 55 and true, while an unknown key gives 0 and false. With duplicate keys the first pair
// wins.
bool FormulasService::TryCalculate(const std::string& key, float inputValue, float& result) {
    for (const KeyFormulaPair& pair : _keyFormulaPairs) {
        if (pair.Key() == key) {
            result = Calculate(pair.Formula(), {inputValue});
            return true;
        }
    }
    result = 0.0f;
    return false;
}

float FormulasService::Calculate(const Engine::Ref<FormulaCalculator>& calculator, const std::vector<float>& args) {
    if (!calculator) {
        // An unset calculator is a settings error; it reads like a failed run, not a crash.
        Engine::Log::Error("Error executing enemy power calculation graph: the formula calculator is missing");
        return FormulaCalculator::ErrorResultValue;
    }
    return calculator->Calculate(args);
}

void FormulasService::Describe(Engine::FieldList<FormulasService>& fields) {
    fields.Field("_enemyPowerCalculator", &FormulasService::_enemyPowerCalculator)
        .Field("_cardValueCalculator", &FormulasService::_cardValueCalculator)
        .Field("_keyFormulaPairs", &FormulasService::_keyFormulaPairs);
}

} // namespace Features::Formulas::Impl
