#pragma once
#include <string>

#include "engine/Scenes/LoadSceneMode.h"
#include "engine/Tasks/Task.h"

namespace Core::Services::Scenes {

class ISceneSwitcherAdapter {
public:
    virtual ~ISceneSwitcherAdapter() = default;
    /// Completes when the engine reports the load done; cancelled when the token fires
    /// (the load itself goes on).
    virtual Engine::Task<void> LoadSceneAsync(std::string sceneName, Engine::LoadSceneMode mode, Engine::CancellationToken token) = 0;
};

} // namespace Core::Services::Scenes
