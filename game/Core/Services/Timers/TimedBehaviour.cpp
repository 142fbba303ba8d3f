/*
 * Keeps a list of shared timers and ticks them from Update. StartTimer adds to the list and
 * PauseTimer removes from it, while StopTimer also clears the counted time. A timer whose Tick
 * returns true is reset and removed; one that returns false stays.
 */
#include "Core/Services/Timers/TimedBehaviour.h"

#include <algorithm>

#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

namespace Core::Services::Timers {

bool TimedBehaviour::IsTimerActive(const std::shared_ptr<Timer>& timer) const {
    return timer && std::find(m_ActiveTimers.begin(), m_ActiveTimers.end(), timer) != m_ActiveTimers.end();
}

void TimedBehaviour::StartTimer(const std::shared_ptr<Timer>& newTimer) {
    if (!newTimer) {
        return;
    }
    if (IsTimerActive(newTimer)) {
        Engine::Log::Warning("Timer already exists!");
        return;
    }
    m_ActiveTimers.push_back(newTimer);
}

void TimedBehaviour::PauseTimer(const std::shared_ptr<Timer>& timer) {
    // A null timer matches nothing, since StartTimer never lets a null into the list.
    const auto found = Find(timer.get());
    if (found != m_ActiveTimers.end()) {
        m_ActiveTimers.erase(found);
    }
}

void TimedBehaviour::StopTimer(const std::shared_ptr<Timer>& timer) {
    if (!timer) {
        return;
    }
    timer->Reset();
    PauseTimer(timer);
}

void TimedBehaviour::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    // Callbacks can change the list and invalidate its iterators; the copied shared pointers also
    // keep a removed timer alive until the sweep ends.
    const auto snapshot = m_ActiveTimers;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Timer* timer = it->get();
        if (Find(timer) == m_ActiveTimers.end() || !timer->Tick(deltaTime)) {
            continue;
        }
        timer->Reset();
        // Searched again because the callback run by Tick may already have removed the timer.
        const auto found = Find(timer);
        if (found != m_ActiveTimers.end()) {
            m_ActiveTimers.erase(found);
        }
    }
}

std::vector<std::shared_ptr<Timer>>::iterator TimedBehaviour::Find(const Timer* timer) {
    return std::find_if(m_ActiveTimers.begin(), m_ActiveTimers.end(),
                        [timer](const std::shared_ptr<Timer>& active) { return active.get() == timer; });
}

} // namespace Core::Services::Timers
