#pragma once
// Routines: frame-driven coroutines owned by a behaviour (C++20 coroutines).
//
//   Engine::Routine Blink() {
//       while (true) {
//           co_await Engine::WaitForSeconds(0.5f);
//           Toggle();
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine body starts inside StartCoroutine and runs up to its first wait. Waits on scaled
// time (WaitForSeconds) stand still while the time scale is 0; WaitForSecondsRealtime does not.
// A wait of 0 or less still takes one frame, and the overshoot of one wait is not carried into
// the next. `co_await OtherRoutine()` starts the other routine under the same owner and resumes
// right after it ends; `co_await handle` waits for a routine that already runs.
// Write routines as member functions or free functions taking their state by value: a lambda
// coroutine's captures die with the lambda object. Keep temporaries with destructors (lambdas,
// strings, std::function) out of co_await expressions: name them first. GCC 12 can destroy
// such a temporary twice when the coroutine suspends inside the expression.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
/// Resumes in the next frame's routine phase (a plain "yield").
struct WaitForNextFrame {};
/// Resumes after drawing, at the end of the current frame.
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

/// A handle to a running routine; weak, safe to keep after the routine ended.
class Coroutine {
public:
    Coroutine() = default;
    Coroutine(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    bool IsSet() const { return _slot != 0; }
    bool IsRunning() const;
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }
    bool operator==(const Coroutine&) const = default;

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

namespace Detail {

enum class WaitKind : std::uint8_t { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, While, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    double startTime = 0.0;
    std::int64_t startFrame = 0;
    std::function<bool()> predicate;
    Coroutine awaited;
};

} // namespace Detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct NestedAwaiter {
        promise_type& promise;
        Coroutine target;
        bool await_ready() const noexcept;
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Detail::WaitState wait;
        std::exception_ptr error;
        Behaviour* owner = nullptr;
        Coroutine self;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForNextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        NestedAwaiter await_transform(Routine&& nested);
        NestedAwaiter await_transform(Coroutine running);

    private:
        std::suspend_always Begin(Detail::WaitKind kind);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    /// Hands the coroutine to the scheduler, which owns it from then on.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

} // namespace Engine
