/*
 * Puts the SceneSwitcher functions behind the ISceneSwitcherAdapter interface, so callers can
 * depend on the interface alone; it keeps no state and forwards name, mode and token unchanged.
 */
#pragma once
#include "Core/Services/Scenes/ISceneSwitcherAdapter.h"
#include "Core/Services/Scenes/Impl/SceneSwitcher.h"
#include "engine/Injection/TypeList.h"

namespace Core::Services::Scenes::Impl {

class SceneSwitcherAdapter final : public ISceneSwitcherAdapter {
public:
    using Interfaces = Engine::TypeList<ISceneSwitcherAdapter>;
    Engine::Task<void> LoadSceneAsync(std::string sceneName, Engine::LoadSceneMode mode, Engine::CancellationToken token) override {
        return SceneSwitcher::OpenSceneAsync(std::move(sceneName), mode, std::move(token));
    }
};

} // namespace Core::Services::Scenes::Impl
