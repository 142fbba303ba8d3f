/*
 * Gathers reported seconds and runs an action when they reach the period.
 */
#include "Core/Services/TimeManagement/Impl/TimerAction.h"

#include <utility>

namespace Core::Services::TimeManagement::Impl {

TimerAction::TimerAction(std::function<void()> action, float timeToReport)
    : _action(std::move(action)), _timeToReport(timeToReport) {}

void TimerAction::ReportTimePassed(float time) {
    _timer += time;
    // With a period of 1, a single report of 2.5 runs the action once.
    if (_timer < _timeToReport) {
        return;
    }
    if (_action) {
        _action();
    }
    _timer = 0.0f;
}

} // namespace Core::Services::TimeManagement::Impl
