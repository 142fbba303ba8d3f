#pragma once
// A formula graph: a designer's balance formula as an asset. It holds declared variables
// (name -> float), the names of its inputs (bound, in order, to the arguments of the custom
// event that runs it), the name of the variable that receives the result, and an expression
// over inputs and variables, evaluated by a real expression parser (muparser syntax: + - * / ^,
// comparisons, ?:, min, max, sqrt, abs, ...; "a = expr" assigns a declared variable, and
// "x, y" evaluates both and yields y).
//
// Triggering the graph's custom event ("Execute" unless set otherwise) runs it before the call
// returns: the expression is evaluated in double precision and its value is written, as a
// float, into the result variable when that variable is declared (an undeclared result
// variable is simply not written, the run still counts). Any failure (a bad expression, an
// unknown name, an argument missing for an input, a result that is not a finite number) is
// logged at error level naming the graph and changes no variable: the caller sees whatever the
// result variable held before. Nothing throws out of a run.
//
// Authored as a settings file: {"_expression": "basePower * wavePowerMultiplier",
// "_inputs": ["basePower", "wavePowerMultiplier"], "_variables": [{"name": "result", "value": 0}]}
// ("_resultVariable" and "_eventName" may be left out).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Assets/ScriptableObject.h"
#include "engine/Scripting/FormulaVariable.h"

namespace Engine {

template <typename T>
class FieldList;

class FormulaGraph : public ScriptableObject {
public:
    static constexpr std::string_view DefaultEventName = "Execute";
    static constexpr std::string_view DefaultResultVariable = "result";

    FormulaGraph() = default;

    void SetExpression(std::string expression) { _expression = std::move(expression); }
    const std::string& expression() const { return _expression; }

    /// Names bound to the event's arguments, in order; they are not stored as variables.
    void SetInputs(std::vector<std::string> names) { _inputs = std::move(names); }
    const std::vector<std::string>& inputs() const { return _inputs; }

    void SetResultVariable(std::string name) { _resultVariable = std::move(name); }
    const std::string& resultVariable() const { return _resultVariable; }

    /// The custom event that runs the graph; other events are ignored.
    void SetEventName(std::string name) { _eventName = std::move(name); }
    const std::string& eventName() const { return _eventName; }

    /// Declares the variable with the value, or sets the value when it is declared already.
    void SetVariable(const std::string& name, float value);
    bool IsDefined(const std::string& name) const;
    /// The variable's value; nullopt when it is not declared.
    std::optional<float> GetVariable(const std::string& name) const;
    /// Declared variables in declaration order.
    const std::vector<FormulaVariable>& variables() const { return _variables; }

    /// Runs the graph when `eventName` is its event. True when it ran without error; false for
    /// another event (nothing happens) or a failure (logged, no variable changed).
    bool TriggerCustomEvent(std::string_view eventName, const std::vector<float>& arguments = {});

    static void Describe(FieldList<FormulaGraph>& fields);

private:
    std::string _expression;
    std::vector<std::string> _inputs;
    std::string _resultVariable = std::string(DefaultResultVariable);
    std::string _eventName = std::string(DefaultEventName);
    std::vector<FormulaVariable> _variables;
};

} // namespace Engine
