#pragma once
#include <string>

namespace Features::Progression {

/// One-time progression steps (tutorial and dialogue ids): recorded once, kept for good, and
/// announced on the event bus the first time they happen. Ids compare exactly (case-sensitive).
class IProgressionService {
  public:
    virtual ~IProgressionService() = default;

    /// Replaces the executed steps with the saved ones (none when nothing is stored).
    virtual void LoadProgressionEvents() = 0;
    /// Writes the executed steps, only when they changed since the last load or save.
    virtual void SaveProgressions() = 0;
    virtual bool IsSingleProgressionIdExecuted(const std::string& progressionId) const = 0;
    /// Records the step and publishes ProgressionEventExecutedEvent; an empty or already
    /// recorded id does nothing.
    virtual void ReportSingleProgressionEventExecuted(const std::string& progressionId) = 0;
};

} // namespace Features::Progression
