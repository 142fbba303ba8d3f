/*
 * Checks how move orders travel from the command receiver to a battle bot's idle state. Temporary
 * orders given before the bot has started are held back and delivered once the idle state is
 * active, while later ones go straight through. Global orders are only stored for the state to ask
 * for. A recording state, machine and bot stand in for the real ones and write every call into the
 * bot's journal, so the tests compare whole sequences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Services/Text/NumberText.h"
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Support/GameTest.h"
#include "engine/Platform/Errors.h"
#include "../BotTestParts.h"

using Features::Bots::BotCommandsComponents::BotCommandType;
using Features::Bots::Shared::Team;
using Features::Bots::StateMachine::States::ABattleBotState;
using Features::Bots::StateMachine::States::BattleBotStateMachine;

namespace {

class RecordingIdleState final : public ABattleBotState {
public:
    RecordingIdleState(BattleBotStateMachine& machine, BotTests::Journal& journal) : ABattleBotState(machine), _journal(journal) {}
    void OnStateRegistered() override {}
    void OnStateActivated() override { _journal.push_back("activated"); }
    void OnStateDisabled() override {}
    void Update() override { _journal.push_back("update"); }
    void ReportMoveCommand(Engine::Vector3 destination, BotCommandType commandType) override {
        using Core::Services::Text::NumberText::General;
        // Anything other than a temporary command is written as "global".
        const std::string kind = commandType == BotCommandType::TemporaryCommand ? "temporary" : "global";
        _journal.push_back("move " + General(destination.x) + "," + General(destination.z) + " " + kind);
    }

private:
    // Belongs to the bot; the machine passes the same reference on, so both write into one
    // sequence and the bot has to outlive their writes.
    BotTests::Journal& _journal;
};

class RecordingMachine final : public BattleBotStateMachine {
public:
    explicit RecordingMachine(BotTests::Journal& journal) : _journal(journal) {}

protected:
    // The idle state is the only one registered, and it is also the type the bot names when it
    // runs the machine.
    void RegisterStates() override { RegisterState(std::make_unique<RecordingIdleState>(*this, _journal)); }

private:
    BotTests::Journal& _journal;
};

/// A battle bot that starts the way every battle bot does, with a recording idle state.
class RecordingBot final : public Features::Bots::MainComponents::ABattleBot {
public:
    BotTests::Journal journal;
    void Start() override {
        // The base start comes first, as for any battle bot; only the machine that runs afterwards
        // is swapped.
        ABattleBot::Start();
        RunStateMachine<RecordingIdleState>(std::make_unique<RecordingMachine>(journal));
    }
};

class BotCommandReceiverTest : public GameTests::GameTest {
protected:
    BotTests::BattleBotParts<RecordingBot> parts = BotTests::BattleBotParts<RecordingBot>::Create(Team::BotTeam_1);
    // Initialises the bot but runs no frame, so each test begins in the gap between Initialize and
    // Start.
    void SetUp() override { parts.bot->Initialize(nullptr); }
};

TEST_F(BotCommandReceiverTest, TemporaryMovesBeforeTheFirstFrameReachTheIdleStateOnceItIsActive) {
    parts.receiver->MoveTo({1.0f, 0.0f, 2.0f}, BotCommandType::TemporaryCommand);
    parts.receiver->MoveTo({3.0f, 0.0f, 4.0f}, BotCommandType::TemporaryCommand);
    parts.bot->Update(); // a per-frame step before the start does nothing
    EXPECT_TRUE(parts.bot->journal.empty());

    driver.Step(1);
    // One frame covers it all: the state is activated, the held orders arrive in the order they
    // were given, and only then does the first update run. An update ahead of the moves would mean
    // a frame spent idle despite waiting orders.
    EXPECT_EQ(parts.bot->journal, (BotTests::Journal{"activated", "move 1,2 temporary", "move 3,4 temporary", "update"}));
    EXPECT_TRUE(parts.bot->IsInitialized());

    // No frame follows this order, so its journal line proves direct delivery.
    parts.receiver->MoveTo({5.0f, 0.0f, 6.0f}, BotCommandType::TemporaryCommand);
    EXPECT_EQ(parts.bot->journal.back(), "move 5,6 temporary");
}

TEST_F(BotCommandReceiverTest, GlobalMoveIsStoredWithoutBufferingAndReplacedByTheNextOne) {
    // Starts away from zero so that the check below can tell a cleared output from an untouched
    // one: a failed lookup resets the target.
    Engine::Vector3 target{9.0f, 9.0f, 9.0f};
    EXPECT_FALSE(parts.receiver->TryGetGlobalMoveTarget(target));
    EXPECT_EQ(target, Engine::Vector3{});

    parts.receiver->MoveTo({1.0f, 0.0f, 1.0f}, BotCommandType::GlobalTargetCommand);
    parts.receiver->MoveTo({2.0f, 0.0f, 3.0f}, BotCommandType::GlobalTargetCommand);
    driver.Step(1);

    // Neither global order shows up as a move line, even though both came before the start, when
    // temporary ones would have been held.
    EXPECT_EQ(parts.bot->journal, (BotTests::Journal{"activated", "update"}));
    ASSERT_TRUE(parts.receiver->TryGetGlobalMoveTarget(target));
    EXPECT_EQ(target, (Engine::Vector3{2.0f, 0.0f, 3.0f}));
}

TEST_F(BotCommandReceiverTest, InitializeWithoutABotNamesTheParameter) {
    try {
        parts.receiver->Initialize(nullptr);
        // Reached only if nothing was thrown; without it a missing error would let the test pass.
        FAIL() << "expected an argument error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "bot");
    }
}

} // namespace
