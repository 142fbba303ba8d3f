/*
 * Holds the pending waits and settles the due ones each time Tick runs. Schedule adds a wait and
 * returns a task sharing its state; settling that state runs the continuations, which resume the
 * awaiting coroutines. Delay, DelayFrame, Yield and WaitUntil are thin forms of Schedule, while
 * WhenAll and ContinueWith combine tasks without adding waits of their own.
 */
#include "engine/Tasks/TaskScheduler.h"

#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/Tasks/TaskWaits.h"
#include "engine/Time/Time.h"

namespace Engine {

namespace Detail {

void ReportUnobservedFailure(const std::exception_ptr& error) {
    Log::Error("Unobserved task failure: " + DescribeException(error));
}

// Stops exceptions here so that one failing continuation neither skips the others of the same task
// nor escapes into the code that completed it.
void RunContinuation(const std::function<void()>& continuation) {
    try {
        continuation();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace Detail

TaskScheduler& TaskScheduler::Current() { return Runtime::Instance().Tasks(); }

Task<void> TaskScheduler::Schedule(Kind kind, double amount, std::function<bool()> predicate, CancellationToken token) {
    auto state = std::make_shared<Detail::TaskState<void>>();
    if (token.IsCancellationRequested()) {
        state->TrySetCanceled();
        return Task<void>(state);
    }
    // The start must come from the same clock that IsDue reads for this kind, or the elapsed time
    // would be meaningless.
    const double start = kind == Kind::RealSeconds ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    _waits.push_back({kind, amount, start, Time::frameCount(), std::move(predicate), std::move(token), state});
    return Task<void>(state);
}

bool TaskScheduler::IsDue(const PendingWait& wait) const {
    const std::int64_t frame = Time::frameCount();
    // Holds back a wait made in the current frame, even with an amount of 0, so a loop of zero
    // delays still gives up the frame each time.
    if (frame <= wait.startFrame) {
        return false;
    }
    switch (wait.kind) {
    // The tolerance lets a wait end when summed frame times fall just short of the amount through
    // rounding.
    case Kind::ScaledSeconds: return Time::timeAsDouble() - wait.start >= wait.amount - kElapsedTolerance;
    case Kind::RealSeconds: return Time::unscaledTimeAsDouble() - wait.start >= wait.amount - kElapsedTolerance;
    // A wait of 3 made in frame 10 is due in frame 13.
    case Kind::Frames: return static_cast<double>(frame - wait.startFrame) >= wait.amount;
    case Kind::Until: return !wait.predicate || wait.predicate();
    }
    return false;
}

void TaskScheduler::Tick() {
    MainThreadQueue::Drain();
    // Collect first and complete after: a continuation may schedule new waits.
    _due.clear();
    std::size_t kept = 0;
    // Compacts the list in place and keeps its order. With waits A, B, C, D and only B due, C
    // moves to slot 1, D to slot 2, and the resize cuts the list to 3.
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        auto& wait = _waits[i];
        bool due = false;
        try {
            // The token comes first, so a cancelled wait's predicate is not called again.
            due = wait.token.IsCancellationRequested() || IsDue(wait);
        } catch (...) {
            // A throwing predicate ends its own task; as `kept` does not advance, the wait also
            // leaves the list.
            wait.state->TrySetException(std::current_exception());
            continue;
        }
        if (due) {
            _due.push_back(std::move(wait));
        } else if (kept != i) {
            _waits[kept++] = std::move(wait);
        } else {
            ++kept;
        }
    }
    _waits.resize(kept);
    for (auto& wait : _due) {
        // Asked again because a continuation run earlier in this loop may have cancelled the
        // token.
        if (wait.token.IsCancellationRequested()) {
            wait.state->TrySetCanceled();
        } else {
            wait.state->TrySetResult();
        }
    }
    _due.clear();
}

void TaskScheduler::Clear() {
    // A coroutine suspended on one of these waits often holds the wait's task itself, so the
    // continuations are dropped first: that destroys the suspended frames, which let go of the
    // tasks in turn.
    std::vector<PendingWait> waits = std::move(_waits);
    _waits.clear();
    _due.clear();
    // Nothing is completed here: a task still held elsewhere stays Pending.
    for (PendingWait& wait : waits) {
        auto continuations = std::move(wait.state->continuations);
        wait.state->continuations.clear();
    }
}

Task<void> Delay(float seconds, bool ignoreTimeScale, CancellationToken token) {
    const auto kind = ignoreTimeScale ? TaskScheduler::Kind::RealSeconds : TaskScheduler::Kind::ScaledSeconds;
    return TaskScheduler::Current().Schedule(kind, seconds, nullptr, std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    return TaskScheduler::Current().Schedule(TaskScheduler::Kind::Frames, frames < 1 ? 1 : frames, nullptr, std::move(token));
}

Task<void> Yield(CancellationToken token) { return DelayFrame(1, std::move(token)); }

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return TaskScheduler::Current().Schedule(TaskScheduler::Kind::Until, 0, std::move(predicate), std::move(token));
}

bool SwitchToMainThread::await_ready() const noexcept { return MainThreadQueue::IsMainThread(); }

void SwitchToMainThread::await_suspend(std::coroutine_handle<> handle) const {
    MainThreadQueue::Post([handle] { handle.resume(); });
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto state = std::make_shared<Detail::TaskState<void>>();
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    // With no tasks, no continuation would ever bring the count to zero.
    if (tasks.empty()) {
        state->TrySetResult();
        return Task<void>(state);
    }
    // Scans in list order, so if task 2 fails before task 0 does, the result still carries task
    // 0's failure.
    auto finish = [state, tasks]() {
        for (const auto& task : tasks) {
            if (!task.IsCompletedSuccessfully()) {
                state->TrySetException(task.Exception());
                return;
            }
        }
        state->TrySetResult();
    };
    for (const auto& task : tasks) {
        // A task already done runs this at once. The count starts at the full size, so it reaches
        // zero only after the last task is registered.
        task.OnCompleted([remaining, finish] {
            if (--*remaining == 0) {
                finish();
            }
        });
    }
    return Task<void>(state);
}

Task<void> Task<void>::ContinueWith(std::function<Task<void>()> next) const {
    // A failure throws here, so `next` is not called and the returned task takes the failure.
    // After the wait only `next` is used, which lives in the coroutine frame, so this Task object
    // may be gone by then.
    co_await *this;
    co_await next();
}

} // namespace Engine
