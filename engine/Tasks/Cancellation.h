#pragma once
// Cancellation of awaited work. A token is a cheap shared view of its source; a default token
// can never be cancelled.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Platform/Errors.h"

namespace Engine {

namespace Detail {
struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};
} // namespace Detail

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceledError();
        }
    }
    /// Runs the callback when the source is cancelled (at once when it already is).
    void Register(std::function<void()> callback) const {
        if (!_state) {
            return;
        }
        if (_state->cancelled) {
            callback();
            return;
        }
        _state->callbacks.push_back(std::move(callback));
    }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel() {
        if (_state->cancelled) {
            return;
        }
        _state->cancelled = true;
        auto callbacks = std::move(_state->callbacks);
        for (auto& callback : callbacks) {
            callback();
        }
    }
    /// Releases the callbacks; does not cancel.
    void Dispose() { _state->callbacks.clear(); }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Engine
