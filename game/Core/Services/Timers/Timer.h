#pragma once
#include <functional>

namespace Core::Services::Timers {

/// Counts time up to a duration and then runs its callback. It does not restart by itself:
/// ticked again after elapsing it elapses again at once (TimedBehaviour resets it).
class Timer {
  public:
    /// A duration of 0 or less becomes 0.1 s. The callback may be empty.
    Timer(float newTime, std::function<void()> onElapsed);
    virtual ~Timer() = default;

    /// Adds `deltaTime` seconds; true (after running the callback) once the duration is reached.
    virtual bool Tick(float deltaTime);
    /// The base Tick, whatever a subclass does.
    bool AssessTime(float deltaTime);
    /// Counted time back to 0.
    void Reset() { _currentTime = 0.0f; }
    /// New duration by the constructor's rule; the counted time stays.
    void SetTime(float newTime);
    /// Runs the callback now; the counted time is unchanged.
    void FireEvent();

    /// Counted time over duration, clamped to 0..1.
    float normalizedProgress() const;
    float Duration() const { return _time; }
    float CurrentTime() const { return _currentTime; }

  protected:
    void AddTime(float deltaTime) { _currentTime += deltaTime; }
    bool HasElapsed() const { return _currentTime >= _time; }

  private:
    static float ValidDuration(float time);

    std::function<void()> _callback;
    float _time;
    float _currentTime = 0.0f;
};

} // namespace Core::Services::Timers
