#pragma once
#include "Features/Bots/StateMachine/IState.h"

namespace Features::Bots::StateMachine::States {

/// A state that knows the machine owning it. `TMachine` is the owning machine's type.
template <typename TMachine>
class AState : public IState {
public:
    explicit AState(TMachine& stateMachineService) : _stateMachineService(stateMachineService) {}
    TMachine& StateMachineService() const { return _stateMachineService; }

protected:
    static constexpr int _defaultInitFramesDelay = 5;

private:
    TMachine& _stateMachineService;
};

} // namespace Features::Bots::StateMachine::States
