/*
 * Hands actions from other threads to the main thread through a locked queue that Update drains in
 * order of arrival.
 */
#include "Core/Services/Threads/MainThreadDispatcher.h"

namespace Core::Services::Threads {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_lock);
    _executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    while (true) {
        std::function<void()> action;
        {
            // The scope releases the lock before the action runs; std::mutex is not recursive, so
            // an action calling Enqueue would otherwise lock it twice.
            std::lock_guard lock(_lock);
            if (_executionQueue.empty()) {
                return;
            }
            action = std::move(_executionQueue.front());
            _executionQueue.pop_front();
        }
        if (!action) {
            return;
        }
        action(); // a failure propagates to the frame's catch-and-log and ends this drain
    }
}

} // namespace Core::Services::Threads
