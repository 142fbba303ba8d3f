#pragma once
// TimedBehaviour: base of scene components that run timers. Every Update it ticks its active
// timers by the frame's scaled time (so nothing advances while the game is paused), newest
// first, and retires each one-shot timer that elapsed with its counted time back at 0.
// Callbacks run during the sweep may start, pause or stop timers: the sweep walks a snapshot,
// skips timers that are no longer active and retires the elapsed timer itself.
#include <memory>
#include <vector>

#include "Core/Services/Timers/Timer.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Services::Timers {

class TimedBehaviour : public Engine::Behaviour {
  public:
    bool IsTimerActive(const std::shared_ptr<Timer>& timer) const;
    /// Adds the timer to the active list; one already active logs a warning. A paused timer
    /// resumes where it stood. A null timer is ignored.
    void StartTimer(const std::shared_ptr<Timer>& newTimer);
    /// Takes the timer off the active list; its counted time stays.
    void PauseTimer(const std::shared_ptr<Timer>& timer);
    /// Resets the timer's counted time, then pauses it.
    void StopTimer(const std::shared_ptr<Timer>& timer);

    /// The sweep. Subclasses that override it call this first.
    void Update() override;

  protected:
    TimedBehaviour() = default;

  private:
    std::vector<std::shared_ptr<Timer>>::iterator Find(const Timer* timer);

    std::vector<std::shared_ptr<Timer>> m_ActiveTimers;
};

} // namespace Core::Services::Timers
