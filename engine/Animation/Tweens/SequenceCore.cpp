/*
 * Lays tweens and callbacks on one timeline and drives them from a single position. While
 * building, steps go into _items sorted by start, with _duration as the end and _lastStart as the
 * point for Join. While playing, Apply turns a loop and a time into a position, and MoveTo sends
 * it forward or backward to the children. Building is refused after the start or a kill, so the
 * list stays fixed during play.
 */
#include "engine/Animation/Tweens/SequenceCore.h"

#include "engine/Animation/Tweens/Easing.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine {

bool SequenceCore::CanChange() const {
    if (IsStarted() || IsKilled()) {
        Log::Warning("A sequence can't be changed once it has started or was killed.");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& child) const {
    if (!CanChange()) {
        return false;
    }
    if (!child || child.get() == this) {
        Log::Warning("A sequence can't take an empty tween or itself.");
        return false;
    }
    // A child that is nested elsewhere would be driven by two timelines, and a started one has
    // already left its beginning.
    if (child->IsNested() || child->IsStarted() || child->IsKilled()) {
        Log::Warning("A sequence takes only tweens that have not started and belong to no other sequence.");
        return false;
    }
    return true;
}

float SequenceCore::ChildSpan(TweenCore& child) {
    // An endless child has no finite span to add to _duration, so its own loop count is changed to
    // 1.
    if (child.loops < 0) {
        Log::Warning("An endless tween inside a sequence plays one loop.");
        child.loops = 1;
    }
    return static_cast<float>(child.Span());
}

void SequenceCore::Add(Item item) {
    // upper_bound places a step after those with an equal start, so steps at the same time run in
    // the order they were added.
    const auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                                     [](float start, const Item& other) { return start < other.start; });
    _items.insert(at, std::move(item));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    return Insert(_duration, child);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    const float start = _lastStart;
    child->MarkNested();
    // A joined step lengthens the sequence only if it outlasts it: start 1 and span 0.5 leave a
    // duration of 2 as it is.
    _duration = std::max(_duration, start + ChildSpan(*child));
    Add(Item{start, child, nullptr, false});
    return true;
}

bool SequenceCore::Insert(float atSeconds, const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    const float start = std::max(0.0f, atSeconds);
    child->MarkNested();
    _lastStart = start;
    _duration = std::max(_duration, start + ChildSpan(*child));
    Add(Item{start, child, nullptr, false});
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    child->MarkNested();
    const float span = ChildSpan(*child);
    Shift(span);
    _lastStart = 0.0f;
    // Goes before other steps at 0, which sorted insertion would not do. With a span of 0.5, a
    // step at 1 has just moved to 1.5.
    _items.insert(_items.begin(), Item{0.0f, child, nullptr, false});
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChange()) {
        return false;
    }
    // An interval has no item; the longer duration alone pushes the next appended step back.
    _duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanChange()) {
        return false;
    }
    Shift(std::max(0.0f, seconds));
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

bool SequenceCore::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (!CanChange()) {
        return false;
    }
    const float start = std::max(0.0f, atSeconds);
    // Stretches the timeline to the callback, or the position would end before reaching it.
    _duration = std::max(_duration, start);
    Add(Item{start, nullptr, std::move(callback), false});
    return true;
}

// Moves all starts by the same amount, so the order holds without sorting again.
void SequenceCore::Shift(float seconds) {
    for (Item& item : _items) {
        item.start += seconds;
    }
    _lastStart += seconds;
    _duration += seconds;
}

void SequenceCore::Apply(int loop, float loopTime, bool withCallbacks) {
    const double duration = _duration;
    double shaped = loopTime;
    if (ease != Ease::Linear && duration > 0.0) {
        // With duration 2 and InQuad, time 0.5 is progress 0.25, eased to 0.0625, so position
        // 0.125.
        shaped = Easing::Evaluate(ease, static_cast<float>(loopTime / duration)) * duration;
    }
    if (loop < _loop) { // moved back to an earlier loop by a parent sequence
        Rewind();
        _loop = 0;
    }
    // Plays skipped loops to their ends one by one, so a long frame doesn't lose their callbacks.
    while (_loop < loop && !IsKilled()) {
        MoveTo(Backward(_loop) ? 0.0 : duration, withCallbacks);
        ++_loop;
        // A Yoyo loop starts where the last one ended, so it is not rewound.
        if (loopType != LoopType::Yoyo) {
            Rewind();
        }
    }
    MoveTo(Backward(loop) ? duration - shaped : shaped, withCallbacks);
}

void SequenceCore::MoveTo(double position, bool withCallbacks) {
    // Equal positions count as forward; otherwise steps at 0 would be missed when the first update
    // is still at 0.
    if (position >= _position) {
        MoveForward(position, withCallbacks);
    } else {
        MoveBackward(position);
    }
    _position = position;
}

void SequenceCore::MoveForward(double position, bool withCallbacks) {
    // By index: a callback may not change the list (the sequence has started), but stay safe.
    for (std::size_t i = 0; i < _items.size() && !IsKilled(); ++i) {
        Item& item = _items[i];
        if (item.start > position + kElapsedTolerance) {
            // Items are sorted by start, so the rest lie later still.
            break;
        }
        if (!item.tween) {
            if (!item.fired) {
                // Set before the call and also when callbacks are off, so a step passed quietly
                // doesn't fire later in the same pass.
                item.fired = true;
                if (withCallbacks) {
                    Invoke(item.callback);
                }
            }
            continue;
        }
        // This copy keeps the child alive while its callbacks run.
        const std::shared_ptr<TweenCore> child = item.tween;
        if (child->IsKilled() || child->IsComplete()) {
            continue;
        }
        if (child->HasLostTarget()) {
            child->KillQuietly();
            continue;
        }
        // Capped at the child's span: a child at 1 lasting 0.5 gets 0.5 at position 2, and so
        // reaches its end even when a frame jumps past it.
        child->Goto(std::min(position - item.start, child->Span()), withCallbacks);
    }
}

void SequenceCore::MoveBackward(double position) {
    // Goes from last to first, so where children change the same value, the earliest one writes
    // last and its value stays.
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (!item.tween) {
            if (position + kElapsedTolerance < item.start) {
                // Moving back rearms a callback without calling it.
                item.fired = false;
            }
            continue;
        }
        const std::shared_ptr<TweenCore> child = item.tween;
        // A child that has not started has nothing to undo.
        if (child->IsKilled() || !child->IsStarted()) {
            continue;
        }
        if (child->HasLostTarget()) {
            child->KillQuietly();
            continue;
        }
        const double local = position - item.start;
        if (local <= 0.0) {
            ResetToStart(*child);
        } else if (local < child->Elapsed()) {
            child->Goto(local, false);
        }
    }
}

// Unlike MoveBackward to 0, this also rearms callbacks that sit at 0, so they fire again in the
// next loop.
void SequenceCore::Rewind() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        item.fired = false;
        if (item.tween && item.tween->IsStarted() && !item.tween->IsKilled() && !item.tween->HasLostTarget()) {
            ResetToStart(*item.tween);
        }
    }
    _position = 0.0;
}

void SequenceCore::ResetToStart(TweenCore& child) {
    // Not through Goto: a zero-length child would count as complete at time 0.
    child._elapsed = 0.0;
    // MoveForward skips complete children, so this must be cleared for the child to play again.
    child._complete = false;
    child.Apply(0, 0.0f, false);
}

// Children are driven by this sequence alone, so they end with it and get the same result.
void SequenceCore::OnTerminated(bool succeeded) {
    for (Item& item : _items) {
        if (item.tween) {
            item.tween->Terminate(false, succeeded);
        }
    }
}

// A callback may hold a handle to this very sequence, and the two would then keep each other alive
// until it is dropped.
void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (Item& item : _items) {
        item.callback = nullptr;
        if (item.tween) {
            item.tween->ReleaseCallbacks();
        }
    }
}

} // namespace Engine
