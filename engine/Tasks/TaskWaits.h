#pragma once
// Engine waits for tasks. Each completes in the task phase of a later frame (never inside the
// call), and ends cancelled when its token is cancelled.
#include <functional>

#include "engine/Tasks/Task.h"

namespace Engine {

/// Scaled seconds (real seconds when ignoreTimeScale); at least one frame.
Task<void> Delay(float seconds, bool ignoreTimeScale = false, CancellationToken token = {});
/// Completes in the task phase `frames` frames later (at least one).
Task<void> DelayFrame(int frames, CancellationToken token = {});
/// Completes in the next frame's task phase.
Task<void> Yield(CancellationToken token = {});
/// Checks the predicate from the next frame on, once per frame.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

/// `co_await SwitchToMainThread();` : nothing on the main thread; elsewhere the rest of the
/// coroutine is posted to the main-thread queue.
struct SwitchToMainThread {
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

} // namespace Engine
