/*
 * Couples a text key with a reference to the calculator that answers for it, for lookup by the
 * formulas service.
 */
#pragma once
#include "Features/Formulas/Impl/FormulaCalculator.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::Formulas::Impl {

/// A keyed single-input formula, as authored in the formulas service's list.
class KeyFormulaPair {
  public:
    // Leaves the key empty and the formula unset until they are filled in.
    KeyFormulaPair() = default;
    KeyFormulaPair(std::string key, Engine::Ref<FormulaCalculator> formula) : _key(std::move(key)), _formula(formula) {}

    const std::string& Key() const { return _key; }
    // May be unset; FormulasService::Calculate tests it before use.
    const Engine::Ref<FormulaCalculator>& Formula() const { return _formula; }

    static void Describe(Engine::FieldList<KeyFormulaPair>& fields);

  private:
    std::string _key;
    Engine::Ref<FormulaCalculator> _formula;
};

} // namespace Features::Formulas::Impl
