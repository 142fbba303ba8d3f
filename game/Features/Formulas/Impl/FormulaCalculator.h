#pragma once
// One balance formula on a scene object: a formula graph whose custom event "Execute" takes
// the inputs in order and writes the declared variable "result" before the event returns.
// The graph asset carries both the graph and its declared variables.
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Scripting/FormulaGraph.h"

#include <string_view>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::Formulas::Impl {

class FormulaCalculator final : public Engine::Behaviour {
  public:
    static constexpr std::string_view ExecuteEventName = "Execute";
    static constexpr std::string_view ResultVariableName = "result";
    /// Written into the result variable before each run.
    static constexpr float DefaultResultValue = 1000.0f;
    /// The result when the result variable can't be read.
    static constexpr float FallbackResultValue = 99.0f;
    /// The result when the run fails.
    static constexpr float ErrorResultValue = 55.0f;

    /// Runs the graph on `args`; never throws (see the result constants).
    float Calculate(const std::vector<float>& args);

    /// For calculators built in code (tests); scenes author _variables.
    void SetVariables(Engine::Ref<Engine::FormulaGraph> graph) { _variables = graph; }

    /// Authored: _variables (a formula graph asset).
    static void Describe(Engine::FieldList<FormulaCalculator>& fields);

  private:
    float Run(const std::vector<float>& args);

    Engine::Ref<Engine::FormulaGraph> _variables;
};

} // namespace Features::Formulas::Impl
