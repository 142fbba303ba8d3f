#pragma once
// Tasks for asynchronous game code on the main thread.
//
// A function returning Task<T> is an eager coroutine: it runs synchronously up to its first
// suspension, as an async method does. Completion runs the awaiting continuations at once,
// on the thread that completed it. Engine waits (Delay, DelayFrame, Yield, WaitUntil) complete
// in the frame's task phase; SwitchToMainThread brings work done elsewhere back to the main
// thread through the main-thread queue. A task that nobody awaits should be Forget()-ed: its
// failure is then logged as an unobserved failure.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Platform/Errors.h"
#include "engine/Tasks/Cancellation.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

void ReportUnobservedFailure(const std::exception_ptr& error);
void RunContinuation(const std::function<void()>& continuation);

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    bool forgotten = false;

    bool IsDone() const { return status != TaskStatus::Pending; }

    void Complete(TaskStatus final) {
        status = final;
        if (forgotten && final == TaskStatus::Faulted) {
            ReportUnobservedFailure(error);
        }
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& continuation : pending) {
            RunContinuation(continuation);
        }
    }

    bool TrySetException(std::exception_ptr failure) {
        if (IsDone()) {
            return false;
        }
        error = std::move(failure);
        bool cancelled = false;
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledError&) {
            cancelled = true;
        } catch (...) {
        }
        Complete(cancelled ? TaskStatus::Canceled : TaskStatus::Faulted);
        return true;
    }

    bool TrySetCanceled() {
        if (IsDone()) {
            return false;
        }
        error = std::make_exception_ptr(OperationCanceledError());
        Complete(TaskStatus::Canceled);
        return true;
    }

    void OnCompleted(std::function<void()> continuation) {
        if (IsDone()) {
            RunContinuation(continuation);
        } else {
            continuations.push_back(std::move(continuation));
        }
    }

    void ThrowIfFailed() const {
        if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) {
            std::rethrow_exception(error);
        }
        if (status == TaskStatus::Pending) {
            throw InvalidOperationError("The task has not completed.");
        }
    }
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
    bool TrySetResult(T result) {
        if (IsDone()) {
            return false;
        }
        value.emplace(std::move(result));
        Complete(TaskStatus::Succeeded);
        return true;
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    bool TrySetResult() {
        if (IsDone()) {
            return false;
        }
        Complete(TaskStatus::Succeeded);
        return true;
    }
};

/// The continuation of a coroutine that awaits a task: it resumes the coroutine once the task
/// completes. A task dropped without completing (its scheduler cleared at a runtime reset)
/// drops its continuations, and with the last copy of this one the suspended coroutine's frame
/// is destroyed rather than leaked.
inline std::function<void()> ResumeLater(std::coroutine_handle<> handle) {
    struct Frame {
        std::coroutine_handle<> handle;
        explicit Frame(std::coroutine_handle<> h) : handle(h) {}
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame() {
            if (handle) {
                handle.destroy();
            }
        }
        void Resume() { std::exchange(handle, nullptr).resume(); }
    };
    return [frame = std::make_shared<Frame>(handle)] { frame->Resume(); };
}

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->TrySetException(std::current_exception()); }
};

} // namespace Detail

template <typename T = void>
class Task {
public:
    using State = Detail::TaskState<T>;

    struct promise_type : Detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <typename U>
        void return_value(U&& value) {
            this->state->TrySetResult(T(std::forward<U>(value)));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<State>();
        state->TrySetResult(std::move(value));
        return Task(state);
    }

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    /// The value; throws the failure when the task failed or is not done.
    const T& Result() const {
        _state->ThrowIfFailed();
        return *_state->value;
    }

    /// Fire and forget: a failure, now or later, is logged as unobserved.
    void Forget() const {
        if (!_state) {
            return;
        }
        _state->forgotten = true;
        if (_state->status == TaskStatus::Faulted) {
            Detail::ReportUnobservedFailure(_state->error);
        }
    }

    void OnCompleted(std::function<void()> continuation) const { _state->OnCompleted(std::move(continuation)); }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->IsDone(); }
            void await_suspend(std::coroutine_handle<> handle) const { state->OnCompleted(Detail::ResumeLater(handle)); }
            T await_resume() const {
                state->ThrowIfFailed();
                return *state->value;
            }
        };
        return Awaiter{_state};
    }

private:
    std::shared_ptr<State> _state;
};

template <>
class Task<void> {
public:
    using State = Detail::TaskState<void>;

    struct promise_type : Detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->TrySetResult(); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task CompletedTask() {
        auto state = std::make_shared<State>();
        state->TrySetResult();
        return Task(state);
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TrySetException(std::move(error));
        return Task(state);
    }
    static Task FromCanceled() {
        auto state = std::make_shared<State>();
        state->TrySetCanceled();
        return Task(state);
    }

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }
    void Wait() const { _state->ThrowIfFailed(); }

    void Forget() const {
        if (!_state) {
            return;
        }
        _state->forgotten = true;
        if (_state->status == TaskStatus::Faulted) {
            Detail::ReportUnobservedFailure(_state->error);
        }
    }

    void OnCompleted(std::function<void()> continuation) const { _state->OnCompleted(std::move(continuation)); }

    /// Runs `next` only after this task succeeded; a failure of either ends the returned task.
    Task ContinueWith(std::function<Task()> next) const;

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->IsDone(); }
            void await_suspend(std::coroutine_handle<> handle) const { state->OnCompleted(Detail::ResumeLater(handle)); }
            void await_resume() const { state->ThrowIfFailed(); }
        };
        return Awaiter{_state};
    }

private:
    std::shared_ptr<State> _state;
};

/// A task completed from outside (an SDK callback, an event). Every Try* after the first is ignored.
template <typename T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        return _state->TrySetResult(std::move(value));
    }
    template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        return _state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr error) { return _state->TrySetException(std::move(error)); }
    bool TrySetCanceled() { return _state->TrySetCanceled(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// Completes after every task has completed; fails with the first failure in list order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<void>> waits;
    for (const auto& task : tasks) {
        waits.push_back([](Task<T> t) -> Task<void> { co_await t; }(task));
    }
    co_await WhenAll(std::move(waits));
    std::vector<T> results;
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

} // namespace Engine
