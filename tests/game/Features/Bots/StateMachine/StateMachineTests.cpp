/*
 * Pins down the order in which the state machine calls the hooks of its states on registering,
 * switching, re-entering and failing. Each RecordingState appends its name and the hook to a
 * journal owned by the TestMachine, and the tests compare that journal with the expected sequence.
 * Initialise has to run before SetState, because it registers the states that SetState looks up by
 * type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Bots/StateMachine/Machines/AStateMachine.h"
#include "Features/Bots/StateMachine/States/AState.h"

using namespace Features::Bots::StateMachine;

namespace {

// Declared ahead because the two classes need each other: the state's base takes the machine as a
// template argument, and the machine's base takes the state.
class TestMachine;

class RecordingState : public States::AState<TestMachine> {
public:
    RecordingState(TestMachine& machine, std::string name, std::vector<std::string>& journal)
        : AState(machine), _name(std::move(name)), _journal(journal) {}
    void OnStateRegistered() override { _journal.push_back(_name + ".registered"); }
    void OnStateActivated() override;
    void OnStateDisabled() override { _journal.push_back(_name + ".disabled"); }
    void Update() override {}
    // Written into the journal on activation, which shows whether a SetState callback ran before
    // the hook or after it.
    int data = 0;
    bool switchToOtherOnActivate = false;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};
// Adds no behaviour; the machine tells states apart by type, so each state needs a class of its
// own.
class IdleState final : public RecordingState {
    using RecordingState::RecordingState;
};
class MoveState final : public RecordingState {
    using RecordingState::RecordingState;
};

class TestMachine final : public Machines::AStateMachine<int, RecordingState> {
public:
    std::vector<std::string> journal;
    bool registerTwice = false;

protected:
    void RegisterStates() override {
        RegisterState(std::make_unique<IdleState>(*this, "idle", journal));
        RegisterState(std::make_unique<MoveState>(*this, "move", journal));
        if (registerTwice) {
            // Same type under another name, so the journal reveals which of the two instances was
            // kept.
            RegisterState(std::make_unique<IdleState>(*this, "idle2", journal));
        }
    }
};

// Defined after TestMachine because the SetState call needs the complete machine type.
void RecordingState::OnStateActivated() {
    _journal.push_back(_name + ".activated(" + std::to_string(data) + ")");
    if (switchToOtherOnActivate) {
        // Cleared before the switch, so that a later activation of this state does not switch away
        // again.
        switchToOtherOnActivate = false;
        StateMachineService().SetState<IdleState>();
    }
}

class StateMachineTest : public ::testing::Test {
protected:
    TestMachine machine;
    int owner = 0;
    void SetUp() override { machine.Initialise(&owner); }
};

TEST_F(StateMachineTest, SettingTheActiveStateAgainDisablesThenReactivatesWithPreActivationBetween) {
    machine.SetState<IdleState>();
    machine.SetState<IdleState>([](IdleState& s) { s.data = 7; });
    EXPECT_EQ(machine.journal, (std::vector<std::string>{"idle.registered", "move.registered", "idle.activated(0)",
                                                         "idle.disabled", "idle.activated(7)"}));
}

TEST_F(StateMachineTest, SwitchingInsideActivationLeavesTheInnerStateActive) {
    machine.SetState<IdleState>();
    machine.journal.clear();
    // The inner SetState completes inside the outer one: move is activated, then disabled, and
    // idle is activated. The outer call still returns the move state, although it is no longer the
    // active one.
    auto& move = machine.SetState<MoveState>([](MoveState& s) { s.switchToOtherOnActivate = true; });
    EXPECT_EQ(machine.journal, (std::vector<std::string>{"idle.disabled", "move.activated(0)", "move.disabled", "idle.activated(0)"}));
    EXPECT_NE(machine.ActiveState(), &move);
    EXPECT_EQ(machine.CurrentState(), std::type_index(typeid(IdleState)));
}

TEST(StateMachine, DuplicateRegistrationIsRefusedAndKeepsTheFirst) {
    TestMachine machine;
    machine.registerTwice = true;
    int owner = 0;
    EXPECT_THROW(machine.Initialise(&owner), std::invalid_argument);
    // The throw leaves the earlier registrations usable, and the journal ends in "idle", not
    // "idle2".
    machine.SetState<IdleState>();
    EXPECT_EQ(machine.journal.back(), "idle.activated(0)");
}

class UnknownState final : public RecordingState {
    using RecordingState::RecordingState;
};

TEST_F(StateMachineTest, UnregisteredStateFailsAfterTheActiveOneWasDisabled) {
    machine.SetState<IdleState>();
    EXPECT_THROW(machine.SetState<UnknownState>(), std::out_of_range);
    // The old state's disable hook runs before the lookup fails, so a caller that catches the
    // exception cannot count on that state still running.
    EXPECT_EQ(machine.journal.back(), "idle.disabled");
}

} // namespace
