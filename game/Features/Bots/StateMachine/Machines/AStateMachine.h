#pragma once
// A small state machine: one registered state is active at a time. A switch takes effect at
// once, inside the call that asked for it; setting the active state again disables and
// re-activates it, and a state may switch away inside its own activation.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Core/Utilities/TypeName.h"

namespace Features::Bots::StateMachine::Machines {

template <typename TParent, typename TState>
class AStateMachine {
public:
    virtual ~AStateMachine() = default;

    /// Drops every earlier registration, then lets the concrete machine register its states.
    void Initialise(TParent* parentBehaviour) {
        _parentBehaviour = parentBehaviour;
        _stateBehaviours.emplace();
        RegisterStates();
    }

    /// Stores the state under D as the caller names it; a second state under D is refused.
    template <typename D>
    void RegisterState(std::unique_ptr<D> stateBehaviour) {
        if (!_stateBehaviours) {
            throw std::logic_error("States can only be registered after Initialise");
        }
        const std::type_index key(typeid(D));
        if (_stateBehaviours->count(key) != 0) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + Core::Utilities::TypeNameOf<D>());
        }
        D* raw = stateBehaviour.get();
        _stateBehaviours->emplace(key, std::move(stateBehaviour));
        raw->OnStateRegistered();
    }

    /// Disables the active state, hands the new one its data, activates it and returns it.
    template <typename D>
    D& SetState(const std::function<void(D&)>& preActivate = nullptr) {
        if (_activeState) {
            _activeState->OnStateDisabled();
        }
        _currentState = std::type_index(typeid(D));
        D& next = static_cast<D&>(Lookup(*_currentState, Core::Utilities::TypeNameOf<D>()));
        if (preActivate) {
            preActivate(next);
        }
        _activeState = &next;
        next.OnStateActivated();
        return next;
    }

    TState& GetState(std::type_index state) { return Lookup(state, state.name()); }

    TState* ActiveState() const { return _activeState; }
    std::optional<std::type_index> CurrentState() const { return _currentState; }
    TParent* ParentBehaviour() const { return _parentBehaviour; }
    void SetParentBehaviour(TParent* parent) { _parentBehaviour = parent; }

protected:
    virtual void RegisterStates() = 0;

private:
    TState& Lookup(std::type_index key, const std::string& name) {
        if (!_stateBehaviours || _stateBehaviours->count(key) == 0) {
            throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
        }
        return *_stateBehaviours->at(key);
    }

    std::optional<std::unordered_map<std::type_index, std::unique_ptr<TState>>> _stateBehaviours;
    std::optional<std::type_index> _currentState;
    TState* _activeState = nullptr;
    TParent* _parentBehaviour = nullptr;
};

} // namespace Features::Bots::StateMachine::Machines
