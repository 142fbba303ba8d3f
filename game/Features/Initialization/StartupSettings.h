#pragma once

namespace Features::Initialization {

/// Limits of the start-up.
struct StartupSettings {
    /// How long the start-up waits for the publishing SDK's ready signal before it goes on
    /// without it (with a warning). Scaled seconds are not used: the wait counts real time.
    static inline float ReadySignalTimeoutSeconds = 10.0f;
};

} // namespace Features::Initialization
