/*
 * Starts analytics, waits for the publishing SDK's ready signal or a time-out, then initialises
 * remote configuration and adverts in that order. Each InitializeAsync call has its own Preloading
 * state, held in _waitingForReady while it waits. HandleReady takes it off that list and hands it
 * to the follow-up coroutine, which completes the task the caller awaits.
 */
#include "Features/Initialization/Impl/ExternalModulesPreloadingService.h"

#include <algorithm>

#include "Features/Initialization/StartupSettings.h"
#include "Modules/Analytic/Data/AnalyticEvents.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Tasks/TaskWaits.h"

namespace Features::Initialization::Impl {

using Modules::Analytic::Data::AnalyticEvents::OrreryInitializedEvent;

/// One call's state: its token, its completion and the ready handler that belongs to it.
struct ExternalModulesPreloadingService::Preloading {
    // Not owning: the state may use it only while the service lives.
    ExternalModulesPreloadingService* service;
    Engine::CancellationToken token;
    Engine::TaskCompletionSource<void> completion;
    Core::Services::Events::Subscription ready;
    // Set once by whichever comes first, signal or time-out; the later one then does nothing.
    bool readyHandled = false;

    void OnOrreryInitialized(OrreryInitializedEvent&) { HandleReady(); }

    /// The ready signal, or the time-out standing in for it: whichever comes first goes on.
    void HandleReady();
};

ExternalModulesPreloadingService::~ExternalModulesPreloadingService() {
    // A time-out still pending keeps its call alive; the call must not hear the signal without us.
    for (const std::shared_ptr<Preloading>& waiting : _waitingForReady) {
        waiting->ready.Reset();
    }
}

ExternalModulesPreloadingService::ExternalModulesPreloadingService(
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade,
    std::shared_ptr<Modules::RemoteConfigs::IRemoteConfigsFacade> remoteConfigsFacade,
    std::shared_ptr<Modules::Advertisement::IAdvertisementFacade> advertisementFacade,
    std::shared_ptr<Core::Services::Events::IEventBus> eventBus)
    : _analyticFacade(std::move(analyticFacade)), _remoteConfigsFacade(std::move(remoteConfigsFacade)),
      _advertisementFacade(std::move(advertisementFacade)), _eventBus(std::move(eventBus)) {
    // The members are tested because the parameters are empty after the move.
    if (!_analyticFacade) {
        throw Engine::ArgumentNullError("analyticFacade");
    }
    if (!_remoteConfigsFacade) {
        throw Engine::ArgumentNullError("remoteConfigsFacade");
    }
    if (!_advertisementFacade) {
        throw Engine::ArgumentNullError("advertisementFacade");
    }
    if (!_eventBus) {
        throw Engine::ArgumentNullError("eventBus");
    }
}

// Not a coroutine: the subscription and the analytics start happen inside the call, even if the
// returned task is never awaited.
Engine::Task<void> ExternalModulesPreloadingService::InitializeAsync(Engine::CancellationToken token) {
    auto preloading = std::make_shared<Preloading>();
    preloading->service = this;
    preloading->token = token;
    _waitingForReady.push_back(preloading); // kept until the ready signal or the time-out
    // Subscribed before any SDK is touched, so a ready signal given during the start is not missed.
    preloading->ready =
        _eventBus->Subscribe<OrreryInitializedEvent>(Engine::Bind(preloading.get(), &Preloading::OnOrreryInitialized));
    try {
        // A failure here is logged and the wait goes on, so the remaining modules start at the
        // latest after the time-out.
        _analyticFacade->Initialize();
    } catch (const std::exception& error) {
        Engine::Log::Error("Analytics initialisation failed: " + Engine::DescribeException(error));
    }
    Engine::Task<void> task = preloading->completion.GetTask();
    // The signal may already have come during Initialize; no time-out is needed then.
    if (!preloading->readyHandled) {
        GiveUpWaitingAfterTimeout(preloading).Forget();
    }
    return task;
}

// Runs at most once per state, since both the signal and the time-out end up here.
void ExternalModulesPreloadingService::Preloading::HandleReady() {
    if (readyHandled) {
        return;
    }
    readyHandled = true;
    ready.Reset();
    // The list may hold the last owner of this object. Moving that pointer out before the erase
    // keeps the object alive for the rest of the method, and the coroutine below then holds it
    // until the completion is set.
    std::shared_ptr<Preloading> keep;
    auto& waiting = service->_waitingForReady;
    const auto found = std::find_if(waiting.begin(), waiting.end(), [this](const auto& p) { return p.get() == this; });
    if (found != waiting.end()) {
        keep = std::move(*found);
        waiting.erase(found);
    }
    service->InitializeAfterOrreryAsync(token, keep).Forget();
}

Engine::Task<void> ExternalModulesPreloadingService::GiveUpWaitingAfterTimeout(std::shared_ptr<Preloading> preloading) {
    const std::weak_ptr<Preloading> weak = preloading;
    // Only the weak pointer crosses the wait, so a pending time-out does not prolong the state's
    // life. If the service and its list are gone by then, lock returns nullptr and the stale
    // service pointer is not touched.
    preloading.reset();
    co_await Engine::Delay(StartupSettings::ReadySignalTimeoutSeconds, true);
    if (auto waiting = weak.lock(); waiting && !waiting->readyHandled) {
        Engine::Log::Warning("The publishing SDK did not report ready in time; the start-up goes on without it");
        waiting->HandleReady();
    }
}

Engine::Task<void> ExternalModulesPreloadingService::InitializeAfterOrreryAsync(Engine::CancellationToken token,
                                                                                std::shared_ptr<Preloading> preloading) {
    // One after the other: adverts start only when remote configuration has finished or failed.
    // Both steps catch standard exceptions themselves, so a failure in one does not stop the
    // completion below from being set.
    co_await InitializeRemoteConfigsAsync(token);
    co_await InitializeAdvertisementAsync(token);
    // The completion is set from the main thread.
    co_await Engine::SwitchToMainThread();
    preloading->completion.TrySetResult();
}

Engine::Task<void> ExternalModulesPreloadingService::InitializeRemoteConfigsAsync(Engine::CancellationToken token) {
    try {
        co_await _remoteConfigsFacade->Initialize(token);
        Engine::Log::Info("Remote configuration initialised");
    } catch (const std::exception& error) {
        Engine::Log::Error("Remote configuration initialisation failed: " + Engine::DescribeException(error));
    }
    // Stands after the try statement because C++ does not allow co_await in a catch handler; here
    // it runs after success and after a logged failure alike.
    co_await Engine::SwitchToMainThread();
}

Engine::Task<void> ExternalModulesPreloadingService::InitializeAdvertisementAsync(Engine::CancellationToken token) {
    try {
        co_await _advertisementFacade->Initialize(token);
        Engine::Log::Info("Advertisement initialised");
    } catch (const std::exception& error) {
        Engine::Log::Error("Advertisement initialisation failed: " + Engine::DescribeException(error));
    }
    // Returns to the main thread on both paths, whichever thread the facade finished on.
    co_await Engine::SwitchToMainThread();
}

} // namespace Features::Initialization::Impl
