/*
 * Checks single formula calculators and the service that calls them, either by a named role or by
 * a key. The helper builds a real graph from expression text, so expected values can be worked out
 * by hand. Failures come back as fixed numbers and log lines instead of exceptions, so the tests
 * compare both.
 */
#include "Features/Formulas/FormulasClasses.h"
#include "Features/Formulas/Impl/FormulaCalculator.h"
#include "Features/Formulas/Impl/FormulasService.h"
#include "Support/GameTest.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Objects/GameObject.h"
#include "engine/Scripting/FormulaGraph.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Features::Formulas::Impl::FormulaCalculator;
using Features::Formulas::Impl::FormulasService;
using Features::Formulas::Impl::KeyFormulaPair;

class Formulas : public GameTests::GameTest {
  protected:
    /// A calculator whose graph runs `expression` over `inputs`; with `declareResult` false the
    /// graph has no "result" variable.
    FormulaCalculator* Calculator(const std::string& expression, std::vector<std::string> inputs,
                                  bool declareResult = true) {
        auto* graph = Engine::CreateObject<Engine::FormulaGraph>();
        graph->SetExpression(expression);
        graph->SetInputs(std::move(inputs));
        if (declareResult) {
            // Gives the graph the variable that the calculator's answer is read from.
            graph->SetVariable("result", 0.0f);
        }
        auto* calculator = Engine::GameObject::Create("Formula")->AddComponent<FormulaCalculator>();
        calculator->SetVariables(graph);
        return calculator;
    }

    // Starts without calculators or keyed pairs; a test sets the ones it needs.
    FormulasService* service = Engine::GameObject::Create("Formulas")->AddComponent<FormulasService>();
};

TEST_F(Formulas, CalculatorResultFallbackAndErrorValues) {
    struct Case {
        const char* name;
        FormulaCalculator* calculator;
        float expected;
    };
    // SetVariables is never called on this one, so it has no graph to run.
    auto* withoutGraph = Engine::GameObject::Create("NoGraph")->AddComponent<FormulaCalculator>();
    // With inputs 2 and 3 the first row gives 2 * 3 + 1 = 7. The other rows each end in a number
    // of their own, which tells the paths apart: 99 without a declared result, 1000 when the run
    // fails, 55 without a graph.
    const std::vector<Case> cases = {
        {"runs the graph", Calculator("a * b + 1", {"a", "b"}), 7.0f},
        {"result not declared", Calculator("a * b", {"a", "b"}, false), 99.0f},
        {"graph run fails: the default stays", Calculator("unknownName + 1", {"a", "b"}), 1000.0f},
        {"no graph at all", withoutGraph, 55.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.calculator->Calculate({2.0f, 3.0f}), c.expected) << c.name;
    }
    // Looks at the log of the whole table, not at one particular row.
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "Error executing enemy power calculation graph: "));
}

TEST_F(Formulas, NamedFormulasPassTheirInputsInOrderAndLogThem) {
    service->SetCalculators(Calculator("basePower * wavePowerMultiplier", {"basePower", "wavePowerMultiplier"}),
                            Calculator("baseValue - scale * cardId", {"baseValue", "scale", "cardId"}));

    EXPECT_FLOAT_EQ(service->CalculateEnemyPower(1.5f, 4.0f), 6.0f);
    // 10 - 0.5 * 3 = 8.5, which comes out only if the base value is passed first.
    EXPECT_FLOAT_EQ(service->CalculateCardValue(10.0f, 0.5f, 3.0f), 8.5f);

    // Numbers are logged in short form, so 4.0f appears as "4". The text has to match to the
    // letter.
    EXPECT_TRUE(
        LogHas(Engine::LogLevel::Info, "FORMULA: Calculating enemy power: basePower: 1.5, wavePowerMultiplier: 4"));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Info, "FORMULA: Enemy power calculated: 6"));
    EXPECT_TRUE(
        LogHas(Engine::LogLevel::Info, "FORMULA: Calculating card value: baseValue: 10, scale: 0.5, cardId: 3"));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Info, "FORMULA: Card value calculated: 8.5"));
}

// No calculators are set here. The service answers with 55, as a calculator without a graph does,
// and logs the same error.
TEST_F(Formulas, MissingNamedCalculatorGivesTheErrorValue) {
    EXPECT_FLOAT_EQ(service->CalculateEnemyPower(1.0f, 1.0f), 55.0f);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "Error executing enemy power calculation graph: "));
}

TEST_F(Formulas, KeyedFormulasUseTheFirstExactKey) {
    FormulaCalculator* doubled = Calculator("x * 2", {"x"});
    FormulaCalculator* tripled = Calculator("x * 3", {"x"});
    auto* untouched = Calculator("x * 4", {"x"});
    // "hp" appears twice and the first pair wins: 5 * 2 = 10, not 15.
    service->SetKeyFormulaPairs(
        {KeyFormulaPair("hp", doubled), KeyFormulaPair("hp", tripled), KeyFormulaPair("Other", untouched)});

    // Starts at a value that neither outcome produces, so a result left unwritten would show.
    float result = -1.0f;
    EXPECT_TRUE(service->TryCalculate("hp", 5.0f, result));
    EXPECT_FLOAT_EQ(result, 10.0f);

    result = -1.0f;
    EXPECT_FALSE(service->TryCalculate("other", 5.0f, result)); // keys are case-sensitive
    // A miss also writes to the output: it becomes 0 and does not keep the -1.
    EXPECT_FLOAT_EQ(result, 0.0f);
    EXPECT_FALSE(service->ContainsKey("HP"));
    EXPECT_TRUE(service->ContainsKey("Other"));
}

TEST_F(Formulas, ShippedClassesRegister) {
    Features::Formulas::RegisterFormulasClasses();
    // Registering the same classes a second time has to be harmless.
    Features::Formulas::RegisterFormulasClasses();
    EXPECT_NE(Engine::ClassRegistry::Find("FormulasService"), nullptr);
}

} // namespace
