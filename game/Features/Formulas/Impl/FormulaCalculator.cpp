/*
 * Runs a formula graph by custom event and reads the answer back from a graph variable, turning
 * exceptions into a logged error and a fixed value.
 */
#include "Features/Formulas/Impl/FormulaCalculator.h"

#include "engine/Assets/FieldList.h"
#include "engine/Platform/Log.h"

#include <exception>
#include <string>

namespace Features::Formulas::Impl {

float FormulaCalculator::Calculate(const std::vector<float>& args) {
    try {
        // Only exceptions derived from std::exception are turned into ErrorResultValue.
        return Run(args);
    } catch (const std::exception& error) {
        // One text for every calculator, whichever formula it runs.
        Engine::Log::Error(std::string("Error executing enemy power calculation graph: ") + error.what());
        return ErrorResultValue;
    }
}

float FormulaCalculator::Run(const std::vector<float>& args) {
    // An absent graph throws MissingReferenceError here, which Calculate reports.
    Engine::FormulaGraph& graph = *_variables.Get();
    const std::string result(ResultVariableName);
    // Clears the answer of the previous run, so a graph that sets nothing this time yields
    // DefaultResultValue, not a stale number.
    if (graph.IsDefined(result)) {
        graph.SetVariable(result, DefaultResultValue);
    }
    graph.TriggerCustomEvent(ExecuteEventName, args);
    // The reference is tested again after the event; if it is gone or the variable has no value,
    // FallbackResultValue is returned.
    const std::optional<float> value = _variables ? _variables->GetVariable(result) : std::nullopt;
    return value.value_or(FallbackResultValue);
}

void FormulaCalculator::Describe(Engine::FieldList<FormulaCalculator>& fields) {
    fields.Field("_variables", &FormulaCalculator::_variables);
}

} // namespace Features::Formulas::Impl
