#pragma once
// Keeps every running routine in start order and resumes them in their phase of the frame.
//
// Design: routines live in a slot table (slot + generation, like object refs), so a Coroutine
// handle stays safe after the routine ends. `_order` lists (slot, generation) pairs in start
// order; finished entries are dropped by a compaction after each walk, so steady-state frames
// allocate nothing. A routine stopped while it is running (it stopped itself) is destroyed
// right after it next suspends, never under its own feet.
#include <cstdint>
#include <vector>

#include "engine/Routines/Routine.h"

namespace Engine {

class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine, runs it to its first wait and returns its handle (unset when it
    /// finished at once or was invalid).
    Coroutine Start(Routine routine, Behaviour* owner);
    void Stop(const Coroutine& routine);
    void StopAll(const Behaviour* owner);
    bool IsRunning(const Coroutine& routine) const;
    /// Makes `waiter` resume when `target` ends; false when target has already ended.
    bool AddWaiter(const Coroutine& target, const Coroutine& waiter);
    std::size_t RunningCount() const { return _running; }

    /// Resumes routines waiting on time, frames and predicates (after Update).
    void ResumeFrameWaits();
    /// Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrameWaits();
    /// Destroys every routine without resuming any (runtime reset).
    void Clear();

    /// The scheduler of the current runtime.
    static RoutineScheduler& Current();

private:
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
        std::vector<Coroutine> waiters;
    };

    bool IsDue(const Detail::WaitState& wait, bool endOfFrame) const;
    void ResumeDue(bool endOfFrame);
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    Slot* Find(const Coroutine& routine);
    const Slot* Find(const Coroutine& routine) const;
    void Compact();

    std::vector<Slot> _slots{1};
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Coroutine> _order;
    std::size_t _running = 0;
    bool _needsCompaction = false;
};

} // namespace Engine
