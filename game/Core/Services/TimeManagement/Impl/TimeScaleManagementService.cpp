/*
 * Pause reasons, stored timer actions and the relay of application notifications live side by side
 * here and share no state. PauseGame and ResumeGame edit the reason list and write the time scale
 * from it. Timer actions are only stored, and whoever gets one from FindTimerAction advances it.
 * Awake subscribes the relay methods and OnDestroy removes them; each wraps its notification in an
 * event that PublishIfBound sends once Construct has supplied the bus.
 */
#include "Core/Services/TimeManagement/Impl/TimeScaleManagementService.h"

#include <algorithm>
#include <utility>

#include "Core/Services/Events/ApplicationEvents.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Time.h"

namespace Core::Services::TimeManagement::Impl {

namespace AppEvents = Events::ApplicationEvents;

void TimeScaleManagementService::Construct(std::shared_ptr<Events::IEventBus> eventBus) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

void TimeScaleManagementService::RegisterTimerAction(const std::string& id, std::function<void()> action,
                                                     float time) {
    // Replaces the whole entry, so the time gathered under the old action is lost and counting
    // starts again from 0.
    _timerActions.insert_or_assign(id, TimerAction(std::move(action), time));
}

void TimeScaleManagementService::UnregisterTimerAction(const std::string& id) { _timerActions.erase(id); }

TimerAction* TimeScaleManagementService::FindTimerAction(const std::string& id) {
    const auto found = _timerActions.find(id);
    // The pointer leads into the map. Adding or removing other ids leaves it valid, but
    // unregistering this id makes it dangle.
    return found == _timerActions.end() ? nullptr : &found->second;
}

void TimeScaleManagementService::PauseGame(const std::string& reason) {
    // Holding a reason once means a single ResumeGame releases it, however often it was requested.
    if (reason.empty() || std::find(_disableReasons.begin(), _disableReasons.end(), reason) != _disableReasons.end()) {
        return;
    }
    _disableReasons.push_back(reason);
    Engine::Time::SetTimeScale(0.0f);
}

void TimeScaleManagementService::ResumeGame(const std::string& reason) {
    const auto found = std::find(_disableReasons.begin(), _disableReasons.end(), reason);
    if (reason.empty() || found == _disableReasons.end()) {
        return;
    }
    _disableReasons.erase(found);
    // With "menu" and "dialog" held, releasing "menu" keeps the scale at 0; releasing "dialog"
    // then sets it to 1.
    if (_disableReasons.empty()) {
        Engine::Time::SetTimeScale(1.0f);
    }
}

void TimeScaleManagementService::Awake() {
    Engine::Application::focusChanged += Engine::Bind(this, &TimeScaleManagementService::OnApplicationFocusChanged);
    Engine::Application::pauseChanged += Engine::Bind(this, &TimeScaleManagementService::OnApplicationPauseChanged);
    Engine::Application::quitting += Engine::Bind(this, &TimeScaleManagementService::OnApplicationQuitting);
}

void TimeScaleManagementService::OnDestroy() {
    // These must name the same object and methods as in Awake, or the application events would go
    // on calling a destroyed component.
    Engine::Application::focusChanged -= Engine::Bind(this, &TimeScaleManagementService::OnApplicationFocusChanged);
    Engine::Application::pauseChanged -= Engine::Bind(this, &TimeScaleManagementService::OnApplicationPauseChanged);
    Engine::Application::quitting -= Engine::Bind(this, &TimeScaleManagementService::OnApplicationQuitting);
}

void TimeScaleManagementService::OnApplicationFocusChanged(bool hasFocus) {
    PublishIfBound(AppEvents::ApplicationFocusChangedEvent(hasFocus));
}

void TimeScaleManagementService::OnApplicationPauseChanged(bool isPaused) {
    PublishIfBound(AppEvents::ApplicationPauseChangedEvent(isPaused));
}

void TimeScaleManagementService::OnApplicationQuitting() { PublishIfBound(AppEvents::ApplicationQuittingEvent{}); }

// A notification can arrive before the scope has injected the bus; it is then dropped rather
// than dereferencing nothing.
template <typename T>
void TimeScaleManagementService::PublishIfBound(T&& eventData) {
    if (_eventBus) {
        _eventBus->Publish(std::forward<T>(eventData));
    }
}

} // namespace Core::Services::TimeManagement::Impl
