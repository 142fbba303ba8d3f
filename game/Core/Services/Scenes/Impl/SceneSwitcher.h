#pragma once
// Loads and unloads scenes by name, logging each request.
#include <string>

#include "engine/Scenes/LoadSceneMode.h"
#include "engine/Tasks/Task.h"

namespace Core::Services::Scenes::Impl::SceneSwitcher {

/// Loads at the end of the current frame.
void OpenScene(const std::string& sceneName, Engine::LoadSceneMode mode);
Engine::Task<void> OpenSceneAsync(std::string sceneName, Engine::LoadSceneMode mode);
/// Polls the load once per frame; a failed load ends the task with its error.
Engine::Task<void> OpenSceneAsync(std::string sceneName, Engine::LoadSceneMode mode, Engine::CancellationToken token);
/// Completes at once when the scene is not loaded.
Engine::Task<void> CloseSceneAsync(std::string sceneName);

} // namespace Core::Services::Scenes::Impl::SceneSwitcher
