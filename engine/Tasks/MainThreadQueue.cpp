/*
 * Collects callables under a mutex and runs them in batches on whichever thread calls Drain.
 */
#include "engine/Tasks/MainThreadQueue.h"

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
    // Starts as the thread that first touches the queue and stays so until SetMainThread replaces
    // it.
    std::thread::id mainThread = std::this_thread::get_id();
};

QueueState& State() {
    static QueueState state;
    return state;
}
} // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(State().mutex);
    State().pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        // Only the swap is locked. The work runs unlocked, so it can call Post without deadlock,
        // and what it posts lands in the other vector.
        state.running.swap(state.pending);
    }
    for (auto& work : state.running) {
        try {
            work();
        } catch (...) {
            // A throwing item is logged and the rest of the batch still runs.
            Log::Error(DescribeException(std::current_exception()));
        }
    }
    state.running.clear();
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(State().mutex);
    return State().pending.size();
}

void MainThreadQueue::SetMainThread(std::thread::id id) {
    std::lock_guard lock(State().mutex);
    State().mainThread = id;
}

bool MainThreadQueue::IsMainThread() {
    std::lock_guard lock(State().mutex);
    return std::this_thread::get_id() == State().mainThread;
}

} // namespace Engine
