/*
 * Passes scene requests by name to Engine::SceneManager and turns the asynchronous ones into
 * tasks. An asynchronous function that starts an operation hands it to one shared coroutine, which
 * polls it and rethrows its error.
 */
#include "Core/Services/Scenes/Impl/SceneSwitcher.h"

#include "engine/Platform/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/TaskWaits.h"

namespace Core::Services::Scenes::Impl::SceneSwitcher {

namespace {
// The lambda holds its own shared_ptr, so the operation stays alive for as long as it is polled.
Engine::Task<void> AwaitOperation(std::shared_ptr<Engine::AsyncOperation> operation, Engine::CancellationToken token) {
    // Named, not a temporary of the co_await expression (see Routine.h).
    Engine::Task<void> loaded = Engine::WaitUntil([operation] { return operation->isDone(); }, std::move(token));
    co_await loaded;
    co_await Engine::SwitchToMainThread();
    // The wait tells only that the operation ended; without this check a failed load or unload
    // would look like success.
    if (operation->error()) {
        std::rethrow_exception(operation->error());
    }
}
} // namespace

void OpenScene(const std::string& sceneName, Engine::LoadSceneMode mode) {
    Engine::Log::Info("Open scene <b>" + sceneName + "</b>");
    Engine::SceneManager::LoadScene(sceneName, mode);
}

Engine::Task<void> OpenSceneAsync(std::string sceneName, Engine::LoadSceneMode mode) {
    return OpenSceneAsync(std::move(sceneName), mode, Engine::CancellationToken::None());
}

// Not a coroutine: the log line and the load request happen during the call itself, before the
// returned task is awaited.
Engine::Task<void> OpenSceneAsync(std::string sceneName, Engine::LoadSceneMode mode, Engine::CancellationToken token) {
    Engine::Log::Info("Open scene async <b>" + sceneName + "</b>");
    return AwaitOperation(Engine::SceneManager::LoadSceneAsync(sceneName, mode), std::move(token));
}

Engine::Task<void> CloseSceneAsync(std::string sceneName) {
    Engine::Log::Info("Close scene async <b>" + sceneName + "</b>");
    if (!Engine::SceneManager::GetSceneByName(sceneName).isLoaded()) {
        return Engine::Task<void>::CompletedTask();
    }
    return AwaitOperation(Engine::SceneManager::UnloadSceneAsync(sceneName), Engine::CancellationToken::None());
}

} // namespace Core::Services::Scenes::Impl::SceneSwitcher
