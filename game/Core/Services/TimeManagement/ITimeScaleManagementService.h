#pragma once
#include <functional>
#include <string>

namespace Core::Services::TimeManagement {

/// The one place that pauses and resumes game time. Time stands still while at least one
/// named pause reason is held; reasons form a set (the same reason twice is one entry).
class ITimeScaleManagementService {
  public:
    virtual ~ITimeScaleManagementService() = default;

    /// Stores `action` to run every `time` seconds of reported time under `id`, replacing any
    /// action already stored under that id.
    virtual void RegisterTimerAction(const std::string& id, std::function<void()> action, float time) = 0;
    /// Removes the action stored under `id`, if any.
    virtual void UnregisterTimerAction(const std::string& id) = 0;
    /// Takes `reason` and stops time; an empty or already held reason is ignored.
    virtual void PauseGame(const std::string& reason) = 0;
    /// Releases `reason`; time runs again when no reason is left. A reason not held is ignored.
    virtual void ResumeGame(const std::string& reason) = 0;
};

} // namespace Core::Services::TimeManagement
