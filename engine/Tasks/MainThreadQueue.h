#pragma once
// Work posted from any thread to run on the main thread, drained once per frame in the task
// phase, in posting order.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    /// Runs everything posted so far (work posted meanwhile waits for the next drain).
    static void Drain();
    static std::size_t PendingCount();

    /// The thread that runs frames; set by the runtime when it starts.
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
};

} // namespace Engine
