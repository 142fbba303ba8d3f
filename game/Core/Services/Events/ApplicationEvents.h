#pragma once
// The application's notifications (focus, pause, quit) as bus events: the time scale service
// publishes them, the game scene saves the player's progress on them.
#include <string_view>

namespace Core::Services::Events::ApplicationEvents {

class ApplicationFocusChangedEvent {
public:
    static constexpr std::string_view TypeName = "ApplicationFocusChangedEvent";
    explicit ApplicationFocusChangedEvent(bool hasFocus) : HasFocus(hasFocus) {}
    const bool HasFocus;
};
class ApplicationPauseChangedEvent {
public:
    static constexpr std::string_view TypeName = "ApplicationPauseChangedEvent";
    explicit ApplicationPauseChangedEvent(bool isPaused) : IsPaused(isPaused) {}
    const bool IsPaused;
};
struct ApplicationQuittingEvent {
    static constexpr std::string_view TypeName = "ApplicationQuittingEvent";
};

} // namespace Core::Services::Events::ApplicationEvents
