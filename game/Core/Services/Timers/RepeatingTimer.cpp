/*
 * Fires and restarts within one tick, returning false so that TimedBehaviour's sweep keeps it.
 */
#include "Core/Services/Timers/RepeatingTimer.h"

namespace Core::Services::Timers {

bool RepeatingTimer::Tick(float deltaTime) {
    AddTime(deltaTime);
    if (HasElapsed()) {
        FireEvent();
        Reset();
    }
    return false;
}

} // namespace Core::Services::Timers
