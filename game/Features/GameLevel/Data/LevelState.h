#pragma once

namespace Features::GameLevel::Data {

/// Where one battle stands: it starts when level management starts it and ends once.
enum class LevelState : int { NotStarted = 0, InProgress = 1, Completed = 2, Failed = 3 };

} // namespace Features::GameLevel::Data
