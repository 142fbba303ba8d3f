#pragma once
#include <functional>

namespace Core::Services::TimeManagement::Impl {

/// An action run each time `timeToReport` seconds of reported time have gathered.
class TimerAction {
  public:
    TimerAction(std::function<void()> action, float timeToReport);

    /// Adds `time` seconds; at or past the period runs the action and restarts from 0 (the excess
    /// is dropped). An action that throws leaves the gathered time as it was.
    void ReportTimePassed(float time);

    /// Seconds gathered since the last run.
    float Timer() const { return _timer; }

  private:
    std::function<void()> _action;
    float _timer = 0.0f;
    float _timeToReport;
};

} // namespace Core::Services::TimeManagement::Impl
