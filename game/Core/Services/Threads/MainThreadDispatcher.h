#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "Core/Services/Threads/IMainThreadDispatcher.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Services::Threads {

/// Runs queued actions each frame, actions queued meanwhile included. A failing action ends
/// that frame's draining; the rest wait for the next frame. The lock is never held while an
/// action runs.
class MainThreadDispatcher final : public Engine::Behaviour, public IMainThreadDispatcher {
public:
    void Enqueue(std::function<void()> action) override;
    void Update() override;

private:
    std::mutex _lock;
    std::deque<std::function<void()>> _executionQueue;
};

} // namespace Core::Services::Threads
