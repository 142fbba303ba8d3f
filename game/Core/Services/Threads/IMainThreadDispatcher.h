#pragma once
#include <functional>

namespace Core::Services::Threads {

class IMainThreadDispatcher {
public:
    virtual ~IMainThreadDispatcher() = default;
    /// Safe from any thread; the action runs in a later frame on the main thread.
    virtual void Enqueue(std::function<void()> action) = 0;
};

} // namespace Core::Services::Threads
