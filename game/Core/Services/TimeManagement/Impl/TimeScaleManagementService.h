#pragma once
// Pauses and resumes game time by named reasons and relays the application's focus, pause and
// quitting notifications to the event bus. It is the only writer of the engine's time scale,
// which it sets to 0 while any reason is held and back to 1 when the last one is released.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/IEventBus.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Core/Services/TimeManagement/Impl/TimerAction.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Services::TimeManagement::Impl {

class TimeScaleManagementService final
    : public Engine::Injectable<TimeScaleManagementService, Engine::Behaviour>,
      public ITimeScaleManagementService {
  public:
    void Construct(std::shared_ptr<Events::IEventBus> eventBus);

    void RegisterTimerAction(const std::string& id, std::function<void()> action, float time) override;
    void UnregisterTimerAction(const std::string& id) override;
    void PauseGame(const std::string& reason) override;
    void ResumeGame(const std::string& reason) override;

    /// The reasons held now, in the order they were taken.
    const std::vector<std::string>& DisableReasons() const { return _disableReasons; }
    /// The action stored under `id`, or nullptr. Nothing advances stored actions by itself.
    TimerAction* FindTimerAction(const std::string& id);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<TimeScaleManagementService>&) {}

  private:
    void OnApplicationFocusChanged(bool hasFocus);
    void OnApplicationPauseChanged(bool isPaused);
    void OnApplicationQuitting();
    template <typename T>
    void PublishIfBound(T&& eventData);

    std::vector<std::string> _disableReasons;
    std::map<std::string, TimerAction> _timerActions;
    std::shared_ptr<Events::IEventBus> _eventBus;
};

} // namespace Core::Services::TimeManagement::Impl
