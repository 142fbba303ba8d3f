#pragma once
#include "Core/Services/Timers/Timer.h"

namespace Core::Services::Timers {

/// A timer that runs its callback each time the duration is reached and starts over from 0
/// (the excess is dropped). It never reports itself elapsed, so it stays active until stopped.
class RepeatingTimer final : public Timer {
  public:
    using Timer::Timer;

    bool Tick(float deltaTime) override;
};

} // namespace Core::Services::Timers
