#pragma once
// Completes the engine's task waits in the frame's task phase, in the order they were made.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tasks/Task.h"

namespace Engine {

class TaskScheduler {
public:
    enum class Kind { ScaledSeconds, RealSeconds, Frames, Until };

    Task<void> Schedule(Kind kind, double amount, std::function<bool()> predicate, CancellationToken token);
    /// Drains the main-thread queue, then completes every wait that is due.
    void Tick();
    void Clear();
    std::size_t PendingCount() const { return _waits.size(); }

    static TaskScheduler& Current();

private:
    struct PendingWait {
        Kind kind;
        double amount;
        double start;
        std::int64_t startFrame;
        std::function<bool()> predicate;
        CancellationToken token;
        std::shared_ptr<Detail::TaskState<void>> state;
    };
    bool IsDue(const PendingWait& wait) const;

    std::vector<PendingWait> _waits;
    std::vector<PendingWait> _due;
};

} // namespace Engine
