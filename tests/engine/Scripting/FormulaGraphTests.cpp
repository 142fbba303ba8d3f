/*
 * Checks that a FormulaGraph evaluates its expression when it receives the Execute event and
 * stores the value in its result variable. Arguments are bound by position to the declared input
 * names, while variables live on the graph and carry over from one run to the next. A run that
 * fails reports it through the return value and the log and leaves the variables as they were.
 * Graphs are built by setters in the fixture or loaded from a JSON settings file.
 */
#include "engine/Scripting/FormulaGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Storage/TempFolder.h"
#include "Support/EngineTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Storage/FileSystem.h"

using Engine::FormulaGraph;

namespace {

class FormulaGraphTest : public EngineTests::EngineTest {
protected:
    FormulaGraph& MakeGraph(const std::string& expression, std::vector<std::string> inputs) {
        auto* graph = Engine::CreateObject<FormulaGraph>();
        graph->SetName("EnemyPower");
        graph->SetExpression(expression);
        graph->SetInputs(std::move(inputs));
        // The result is written only to a variable that already exists, so it is declared here. No
        // case evaluates to 1000, so that value means nothing was written.
        graph->SetVariable("result", 1000.0f);
        return *graph;
    }
};

TEST_F(FormulaGraphTest, ExecuteEvaluatesTheExpressionAndWritesTheResult) {
    struct Case {
        const char* expression;
        std::vector<float> arguments;
        float expected;
    };
    // Power binds tighter than multiplication: with growth at 1.1 the second case is 2 * 1.21 =
    // 2.42. The third is max(1, 3) + min(5, 1) = 3 + 1 = 4.
    const Case cases[] = {
        {"basePower * wavePowerMultiplier", {10.0f, 1.5f}, 15.0f},
        {"basePower * growth ^ 2", {2.0f, 0.0f}, 2.42f},
        {"max(basePower, 3) + min(wavePowerMultiplier, 1)", {1.0f, 5.0f}, 4.0f},
        {"basePower > 5 ? basePower : 0", {6.0f, 0.0f, 99.0f}, 6.0f}, // extra arguments are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        FormulaGraph& graph = MakeGraph(c.expression, {"basePower", "wavePowerMultiplier"});
        graph.SetVariable("growth", 1.1f);
        EXPECT_TRUE(graph.TriggerCustomEvent("Execute", c.arguments));
        EXPECT_FLOAT_EQ(*graph.GetVariable("result"), c.expected);
        EXPECT_FALSE(graph.IsDefined("basePower")) << "inputs are not stored as variables";
    }
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
}

TEST_F(FormulaGraphTest, AssignmentsUpdateVariablesAndAnUndeclaredResultIsNotWritten) {
    // A comma separates steps, and the last one gives the result. After two runs runs is 2 and the
    // result is 2 * 2 = 4.
    FormulaGraph& graph = MakeGraph("runs = runs + 1, runs * 2", {});
    graph.SetVariable("runs", 0.0f);
    ASSERT_TRUE(graph.TriggerCustomEvent("Execute"));
    ASSERT_TRUE(graph.TriggerCustomEvent("Execute"));
    EXPECT_EQ(*graph.GetVariable("runs"), 2.0f);
    EXPECT_EQ(*graph.GetVariable("result"), 4.0f);

    // The third run succeeds and raises runs to 3, but its value of 6 has no declared variable to
    // go to, so result keeps 4.
    graph.SetResultVariable("score");
    EXPECT_TRUE(graph.TriggerCustomEvent("Execute"));
    EXPECT_FALSE(graph.IsDefined("score"));
    EXPECT_EQ(*graph.GetVariable("result"), 4.0f);
    EXPECT_FALSE(graph.TriggerCustomEvent("SomethingElse")) << "another event does not run the graph";
    EXPECT_EQ(*graph.GetVariable("runs"), 3.0f);
}

TEST_F(FormulaGraphTest, AFailingRunLogsAnErrorAndChangesNothing) {
    struct Case {
        const char* expression;
        std::vector<float> arguments;
    };
    // Covers broken syntax, an unknown name, an empty expression, division by zero, a value beyond
    // the float range and a missing argument. The last case assigns kept before the broken part,
    // and kept must still be 1 afterwards.
    const Case cases[] = {
        {"x *", {1.0f}},        {"x + unknownName", {1.0f}}, {"", {1.0f}},
        {"x / 0", {1.0f}},      {"1e300", {1.0f}},           {"x", {}},
        {"kept = 5, x +", {1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // Without this, the error logged by an earlier case would satisfy the check for this one.
        driver.LogCapture().Clear();
        FormulaGraph& graph = MakeGraph(c.expression, {"x"});
        graph.SetVariable("kept", 1.0f);
        EXPECT_FALSE(graph.TriggerCustomEvent("Execute", c.arguments));
        EXPECT_TRUE(LogHasError("Formula graph 'EnemyPower' failed: "));
        EXPECT_EQ(*graph.GetVariable("result"), 1000.0f);
        EXPECT_EQ(*graph.GetVariable("kept"), 1.0f);
    }
}

TEST_F(FormulaGraphTest, AnAuthoredGraphLoadsFromItsSettingsFileAndRuns) {
    EngineTests::TempFolder assets;
    Engine::FileSystem::CreateDirectory(assets.File("Settings"));
    Engine::FileSystem::WriteAllText(assets.File("Settings/CardValue.json"),
                                     R"({"type":"FormulaGraph","fields":{"_expression":"baseValue * scale + bonus",)"
                                     R"("_inputs":["baseValue","scale"],)"
                                     R"("_variables":[{"name":"bonus","value":0.5},{"name":"result","value":0}]}})");
    // The type name in the JSON file is looked up in this registry, so registration comes before
    // the load.
    Engine::ClassRegistry::Register<FormulaGraph>("FormulaGraph");
    // The asset root is static state, so the destructor puts the default back even if the test
    // ends early. Being declared after the temporary folder, this object is destroyed before it.
    struct RootScope {
        explicit RootScope(const std::string& root) { Engine::AssetDatabase::SetRoot(root); }
        ~RootScope() { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
    } root(assets.path());
    auto* graph = Engine::AssetDatabase::Load<FormulaGraph>("Settings/CardValue.json");

    // The file names no result variable, so the default applies.
    EXPECT_EQ(graph->resultVariable(), "result");
    EXPECT_TRUE(graph->TriggerCustomEvent("Execute", {4.0f, 2.0f}));
    // 4 * 2 + 0.5 is 8.5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(*graph->GetVariable("result"), 8.5f);
}

} // namespace
