/*
 * Implements both the awaitables and the scheduler that resumes them. A co_await records its wait
 * in the coroutine's promise; twice a frame the scheduler walks the routines in start order and
 * resumes those whose wait is due. Routines that await another routine are not polled: Finish
 * resumes them when their target ends. Slots are reused, and a generation number tells a live
 * handle from a stale one. Resuming a body can start or stop other routines, so slot references
 * must not be kept across Resume.
 */
#include "engine/Routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/Objects/Behaviour.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Engine {

// --- the awaitables -------------------------------------------------------------------------

std::suspend_always Routine::promise_type::Begin(Detail::WaitKind kind) {
    // Stamps the start frame and the scaled clock; IsDue measures from both.
    wait.kind = kind;
    wait.startFrame = Time::frameCount();
    wait.startTime = Time::timeAsDouble();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait.seconds = w.seconds;
    return Begin(Detail::WaitKind::Seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait.seconds = w.seconds;
    auto result = Begin(Detail::WaitKind::SecondsRealtime);
    // Must follow Begin, which has just stored the scaled time; IsDue compares this kind of wait
    // with the unscaled clock.
    wait.startTime = Time::unscaledTimeAsDouble();
    return result;
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) { return Begin(Detail::WaitKind::NextFrame); }
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) { return Begin(Detail::WaitKind::EndOfFrame); }

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait.predicate = std::move(w.predicate);
    return Begin(Detail::WaitKind::Until);
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait.predicate = std::move(w.predicate);
    return Begin(Detail::WaitKind::While);
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    // The child runs to its first wait inside Start. If it ends there, the handle comes back
    // unset, await_ready returns true and the parent goes on without suspending.
    const Coroutine child = RoutineScheduler::Current().Start(std::move(nested), owner);
    return NestedAwaiter{*this, child};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Coroutine running) { return NestedAwaiter{*this, running}; }

bool Routine::NestedAwaiter::await_ready() const noexcept { return !RoutineScheduler::Current().IsRunning(target); }

bool Coroutine::IsRunning() const { return RoutineScheduler::Current().IsRunning(*this); }

// --- the scheduler --------------------------------------------------------------------------

RoutineScheduler& RoutineScheduler::Current() { return Runtime::Instance().Routines(); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    // Slot 0 is a placeholder that exists from construction, so the first routine gets index 1 and
    // a handle with slot 0 can mean unset.
    std::uint32_t index = 0;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.handle = handle;
    slot.owner = owner;
    slot.running = false;
    slot.stopRequested = false;
    slot.waiters.clear();
    // Takes the generation left by the slot's last use, so handles to the previous routine no
    // longer match.
    const Coroutine self(index, slot.generation);
    handle.promise().owner = owner;
    handle.promise().self = self;
    if (owner) {
        owner->_routineCount++;
    }
    _order.push_back(self);
    _running++;
    Resume(index);
    // A body that ran to its end has already been through Finish, which raised the generation, so
    // the caller gets an unset handle.
    return IsRunning(self) ? self : Coroutine();
}

void RoutineScheduler::Resume(std::uint32_t index) {
    Routine::Handle handle = _slots[index].handle;
    // Clears the previous wait; the body sets a new kind at its next co_await.
    handle.promise().wait.kind = Detail::WaitKind::None;
    _slots[index].running = true;
    handle.resume();
    Slot& slot = _slots[index]; // the table may have grown while the body ran
    slot.running = false;
    // The final suspend keeps a completed coroutine's frame alive, so done() can be read here and
    // Finish destroys the frame.
    if (handle.done() || slot.stopRequested) {
        Finish(index);
    }
}

bool Routine::NestedAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    promise.wait.kind = Detail::WaitKind::Routine;
    promise.wait.awaited = target;
    // Returning false from await_suspend resumes the awaiting routine immediately, which covers a
    // target that is no longer running.
    return RoutineScheduler::Current().AddWaiter(target, promise.self);
}

bool RoutineScheduler::AddWaiter(const Coroutine& target, const Coroutine& waiter) {
    Slot* slot = Find(target);
    if (!slot) {
        return false; // ended meanwhile: go on at once
    }
    slot->waiters.push_back(waiter);
    return true;
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = _slots[index];
    // Emptying the slot's handle first makes Find treat the routine as ended for everything that
    // runs below.
    Routine::Handle handle = std::exchange(slot.handle, {});
    if (handle.promise().error) {
        Log::Error(DescribeException(handle.promise().error));
    }
    // Moved to a local because the slot may be reused, or the table reallocated, while the waiters
    // run.
    std::vector<Coroutine> waiters = std::move(slot.waiters);
    slot.waiters.clear();
    if (slot.owner) {
        slot.owner->_routineCount--;
    }
    slot.owner = nullptr;
    // A handle (3, 1) stops matching once slot 3 is at generation 2, even after a new routine
    // moves in.
    slot.generation++;
    _freeSlots.push_back(index);
    _running--;
    _needsCompaction = true;
    // Destroying the frame runs the destructors of the body's locals, so the bookkeeping is
    // finished before it.
    handle.destroy();
    // A routine awaiting this one goes on in the same frame, right after it.
    for (const Coroutine& waiter : waiters) {
        Slot* waiting = Find(waiter);
        // A waiter may itself have ended, been marked by StopAll or moved on to another kind of
        // wait since it registered; such a waiter is passed over.
        if (waiting && !waiting->running && !waiting->stopRequested &&
            waiting->handle.promise().wait.kind == Detail::WaitKind::Routine) {
            Resume(waiter.Slot());
        }
    }
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    Slot* slot = Find(routine);
    if (!slot) {
        return;
    }
    // A coroutine must be suspended to be destroyed, so a running one is marked and Resume
    // finishes it when control returns.
    if (slot->running) {
        slot->stopRequested = true;
        return;
    }
    Finish(routine.Slot());
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner || owner->_routineCount == 0) {
        return;
    }
    // Mark first, so that a stopped routine's waiter on the same owner is not resumed.
    std::vector<Coroutine> owned;
    for (const Coroutine& entry : _order) {
        Slot* slot = Find(entry);
        if (slot && slot->owner == owner) {
            slot->stopRequested = true;
            owned.push_back(entry);
        }
    }
    // Works on copied handles: Finish can resume waiters of other owners, and these may start
    // routines that grow _order. Find is repeated because an entry may have ended in the meantime.
    for (const Coroutine& entry : owned) {
        Slot* slot = Find(entry);
        if (slot && !slot->running) {
            Finish(entry.Slot());
        }
    }
}

bool RoutineScheduler::IsRunning(const Coroutine& routine) const { return Find(routine) != nullptr; }

RoutineScheduler::Slot* RoutineScheduler::Find(const Coroutine& routine) {
    const auto index = routine.Slot();
    if (index == 0 || index >= _slots.size()) {
        return nullptr;
    }
    Slot& slot = _slots[index];
    // Both tests are needed: a finished slot has no handle, and a reused slot has a handle but a
    // newer generation.
    return slot.handle && slot.generation == routine.Generation() ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(const Coroutine& routine) const {
    return const_cast<RoutineScheduler*>(this)->Find(routine);
}

bool RoutineScheduler::IsDue(const Detail::WaitState& wait, bool endOfFrame) const {
    using Detail::WaitKind;
    if (endOfFrame) {
        return wait.kind == WaitKind::EndOfFrame;
    }
    // Makes a wait of 0 seconds, or a predicate that already holds, last until the next frame.
    const bool laterFrame = Time::frameCount() > wait.startFrame;
    switch (wait.kind) {
    case WaitKind::Seconds:
        // The tolerance keeps a sum of frame times that falls a rounding error short from costing
        // one more frame.
        return laterFrame && Time::timeAsDouble() - wait.startTime >= wait.seconds - kElapsedTolerance;
    case WaitKind::SecondsRealtime:
        return laterFrame && Time::unscaledTimeAsDouble() - wait.startTime >= wait.seconds - kElapsedTolerance;
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::Until:
        // An empty std::function would throw when called, so a missing predicate counts as
        // fulfilled.
        return laterFrame && (!wait.predicate || wait.predicate());
    case WaitKind::While:
        return laterFrame && (!wait.predicate || !wait.predicate());
    // Covers waits on another routine, which Finish resumes, and end-of-frame waits seen in the
    // ordinary phase.
    default:
        return false;
    }
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // By index: routines started during the walk are appended and checked in this walk too,
    // which is harmless because a fresh wait is never due in the frame it began (end-of-frame
    // waits excepted, which is what they are for).
    for (std::size_t i = 0; i < _order.size(); ++i) {
        // Copied, since Resume may append to _order and move its storage.
        const Coroutine entry = _order[i];
        Slot* slot = Find(entry);
        if (!slot || slot->running || slot->stopRequested) {
            continue;
        }
        bool due = false;
        try {
            // Predicates run here, outside any coroutine body, so unhandled_exception does not
            // catch what they throw. The handler logs it and ends that routine, and the walk goes
            // on.
            due = IsDue(slot->handle.promise().wait, endOfFrame);
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
            Finish(entry.Slot());
            continue;
        }
        if (due) {
            Resume(entry.Slot());
        }
    }
    // Erasing during the walk would shift the entries under the index, so dead ones stay until
    // here.
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() { ResumeDue(false); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeDue(true); }

void RoutineScheduler::Compact() {
    if (!_needsCompaction) {
        return;
    }
    _order.erase(std::remove_if(_order.begin(), _order.end(), [this](const Coroutine& entry) { return !Find(entry); }),
                 _order.end());
    _needsCompaction = false;
}

void RoutineScheduler::Clear() {
    for (auto& slot : _slots) {
        if (slot.handle) {
            // Destroys the frame directly instead of through Finish, which would resume the
            // waiters. The generation still rises, so handles kept from before the reset read as
            // ended.
            slot.handle.destroy();
            slot.handle = {};
            if (slot.owner) {
                slot.owner->_routineCount = 0;
            }
            slot.owner = nullptr;
            slot.waiters.clear();
            slot.generation++;
        }
    }
    _freeSlots.clear();
    // Pushed from high to low because Start takes from the back: with four slots the list is 3, 2,
    // 1 and slot 1 is used next.
    for (std::uint32_t i = static_cast<std::uint32_t>(_slots.size()); i-- > 1;) {
        _freeSlots.push_back(i);
    }
    _order.clear();
    _running = 0;
    _needsCompaction = false;
}

} // namespace Engine
