/*
 * Runs a formula as a transaction: TriggerCustomEvent checks the event name and argument count,
 * Evaluate computes on double copies with a fresh muParser parser, and values are written back
 * only once all of them have proved finite as floats. A failure before that point is logged and
 * leaves the variables as they were. Variables are found by a linear search on their names.
 */
#include "engine/Scripting/FormulaGraph.h"

#include <muParser.h>

#include <cmath>
#include <exception>
#include <optional>

#include "engine/Assets/FieldList.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {

void ReportFailure(const FormulaGraph& graph, const std::string& message) {
    Log::Error("Formula graph '" + graph.name() + "' failed: " + message);
}

// Tests the value after narrowing, because a finite double can exceed float's range: 1e39 becomes
// infinity, as the float maximum is about 3.4e38.
bool IsFiniteFloat(double value) { return std::isfinite(static_cast<float>(value)); }

/// The value of the declared variable, from a const or a mutable list; nullptr when absent.
template <typename List>
auto FindValue(List& variables, const std::string& name) -> decltype(&variables.front().value) {
    for (auto& variable : variables) {
        if (variable.name == name) {
            return &variable.value;
        }
    }
    return nullptr;
}

/// Evaluates over copies of the values, so that a failure leaves the graph untouched.
/// Returns the result, and the variables after any assignments in `variableValues`.
double Evaluate(const FormulaGraph& graph, const std::vector<float>& arguments, std::vector<double>& variableValues) {
    const auto& variables = graph.variables();
    const auto& inputs = graph.inputs();
    // Needs at least as many arguments as inputs, which TriggerCustomEvent checks first; surplus
    // arguments are ignored.
    std::vector<double> inputValues(arguments.begin(), arguments.begin() + static_cast<std::ptrdiff_t>(inputs.size()));
    // Sized before binding because the parser keeps raw pointers to the elements; resizing either
    // vector afterwards would leave them dangling.
    variableValues.assign(variables.size(), 0.0);

    mu::Parser parser;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        variableValues[i] = variables[i].value;
        parser.DefineVar(variables[i].name, &variableValues[i]);
    }
    // Inputs come last so that an input shadows a variable of the same name.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // An assignment to an input changes only this local copy and is lost after the run.
        parser.DefineVar(inputs[i], &inputValues[i]);
    }
    parser.SetExpr(graph.expression());
    // Parsing happens here as well as the calculation, so syntax errors and unknown names surface
    // as exceptions from this call.
    return parser.Eval();
}

} // namespace

void FormulaGraph::SetVariable(const std::string& name, float value) {
    if (float* existing = FindValue(_variables, name)) {
        *existing = value;
        return;
    }
    _variables.push_back({name, value});
}

bool FormulaGraph::IsDefined(const std::string& name) const { return FindValue(_variables, name) != nullptr; }

std::optional<float> FormulaGraph::GetVariable(const std::string& name) const {
    const float* value = FindValue(_variables, name);
    return value ? std::optional<float>(*value) : std::nullopt;
}

bool FormulaGraph::TriggerCustomEvent(std::string_view eventName, const std::vector<float>& arguments) {
    if (eventName != _eventName) {
        return false;
    }
    // Too few arguments is a failure, not a default: two inputs and one argument log an error and
    // return false.
    if (arguments.size() < _inputs.size()) {
        ReportFailure(*this, "it takes " + std::to_string(_inputs.size()) + " arguments but was given " +
                                 std::to_string(arguments.size()) + ".");
        return false;
    }
    std::vector<double> variableValues;
    double result = 0.0;
    try {
        result = Evaluate(*this, arguments, variableValues);
    } catch (const mu::Parser::exception_type& error) {
        ReportFailure(*this, error.GetMsg());
        return false;
    } catch (...) {
        // Catches whatever is not a muParser error, so that no exception from the evaluation
        // reaches the code that raised the event.
        ReportFailure(*this, DescribeException(std::current_exception()));
        return false;
    }
    // The result and every variable are checked before the first write; checking while writing
    // could leave the graph half updated.
    bool finite = IsFiniteFloat(result);
    for (const double value : variableValues) {
        finite = finite && IsFiniteFloat(value);
    }
    if (!finite) {
        ReportFailure(*this, "the result of '" + _expression + "' is not a finite number.");
        return false;
    }
    for (std::size_t i = 0; i < _variables.size(); ++i) {
        _variables[i].value = static_cast<float>(variableValues[i]);
    }
    // Written after the assignments, so the result wins. With result variable "a", the expression
    // "a = 2, a * 3" first stores 2 in a, then overwrites it with 6.
    if (float* target = FindValue(_variables, _resultVariable)) {
        *target = static_cast<float>(result);
    }
    return true;
}

void FormulaGraph::Describe(FieldList<FormulaGraph>& fields) {
    // These strings are the keys of the settings file; changing one stops existing files from
    // matching.
    fields.Field("_expression", &FormulaGraph::_expression)
        .Field("_inputs", &FormulaGraph::_inputs)
        .Field("_variables", &FormulaGraph::_variables)
        .Field("_resultVariable", &FormulaGraph::_resultVariable)
        .Field("_eventName", &FormulaGraph::_eventName);
}

} // namespace Engine
