/*
 * The calls a state machine makes on its states; registration comes before the first activation.
 */
#pragma once

namespace Features::Bots::StateMachine {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnStateRegistered() = 0;
    virtual void OnStateActivated() = 0;
    virtual void OnStateDisabled() = 0;
    virtual void Update() = 0;
};

} // namespace Features::Bots::StateMachine
