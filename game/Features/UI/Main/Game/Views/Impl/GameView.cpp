/*
 * Connects the battle display to the game. SetData fills in the first experience values, hides the
 * wave banners, subscribes to the event bus and hooks up the buttons. From then on bus events
 * update the timer, experience and wave texts, while clicks go out as a bus event or open the
 * settings popup. OnDestroy removes the button listeners and clears the subscriptions.
 */
#include "Features/UI/Main/Game/Views/Impl/GameView.h"

#include <climits>
#include <cstdio>

#include "Core/Services/Text/NumberText.h"
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::UI::Main::Game::Views::Impl {

using namespace Events::GlobalEvents;
using Core::Services::Text::NumberText::Integer;

void GameView::Describe(Engine::FieldList<GameView>& fields) {
    fields.Inherit<Features::ViewManagement::ABaseViewComponent>()
        .Field("_currentWaveTimer", &GameView::_currentWaveTimer)
        .Field("_currentWaveTextMask", &GameView::_currentWaveTextMask)
        .Field("_experienceView", &GameView::_experienceView)
        .Field("_spawnPlayerTeamButton", &GameView::_spawnPlayerTeamButton)
        .Field("_inGameSettingsButton", &GameView::_inGameSettingsButton);
}

void GameView::SetData(const Features::ViewManagement::ViewArguments& args) {
    // The data is optional: without it the experience view keeps its authored look until the first
    // stats event, and the rest of the setup still runs.
    if (const auto* data = Features::ViewManagement::ViewArgument<GameViewData>(args, 0)) {
        if (_experienceView) {
            _experienceView->SetExperience(data->PlayerLevel(), data->PlayerExperience(),
                                           data->PlayerExperienceToNextLevel());
        } else {
            Engine::Log::Error("GameView " + gameObject().name() + ": the template has no experience view");
        }
    }
    // Collected before subscribing, so that a wave event finds the banner list filled.
    CollectAndHideWaveBanners();
    SubscribeToBus();
    if (_inGameSettingsButton) {
        _inGameSettingsButton->onClick().AddListener(Engine::Bind(this, &GameView::OnInGameSettingsButtonClicked));
    } else {
        Engine::Log::Error("GameView " + gameObject().name() + ": the template has no settings button");
    }
    if (_spawnPlayerTeamButton) {
        _spawnPlayerTeamButton->ButtonClicked += Engine::Bind(this, &GameView::OnSpawnPlayerTeamButtonClicked);
        // The button starts out locked: the first cooldown runs from the opening of the view, not
        // from the first click.
        _spawnPlayerTeamButton->SetTimerAndStart(SpawnPlayerTeamCooldown);
    }
}

void GameView::CollectAndHideWaveBanners() {
    _wavesViewComponents.clear();
    for (auto* banner : gameObject().GetComponentsInChildren<Components::WaveViewComponent>(true)) {
        _wavesViewComponents.emplace_back(banner);
        // Stays hidden until a wave of the banner's kind makes EnableWaveUiContainer activate it
        // again.
        banner->gameObject().SetActive(false);
    }
}

void GameView::SubscribeToBus() {
    const auto& bus = EventBus();
    // Without a bus the view still opens and its buttons are still hooked up, but the timer, stats
    // and waves get no updates.
    if (!bus) {
        return;
    }
    _subscriptions.push_back(bus->Subscribe<WaveTimerUpdatedEvent>(Engine::Bind(this, &GameView::OnWaveTimerUpdated)));
    _subscriptions.push_back(
        bus->Subscribe<InGameStatsUpdatedEvent>(Engine::Bind(this, &GameView::OnInGameStatsUpdated)));
    _subscriptions.push_back(bus->Subscribe<WaveStartedEvent>(Engine::Bind(this, &GameView::OnWaveStarted)));
}

std::string GameView::WaveTimerText(float timeLeft) {
    // Clamped before the cast: a float beyond int's range (or NaN) has no defined conversion.
    int seconds = 0;
    // INT_MAX becomes 2147483648 as a float, so a value below it fits an int. NaN fails both
    // comparisons and leaves 0.
    if (timeLeft >= static_cast<float>(INT_MAX)) {
        seconds = INT_MAX;
    } else if (timeLeft > 0.0f) {
        // The cast drops the fraction, so 59.9 shows as 00:59 and the last second before zero
        // already reads 00:00.
        seconds = static_cast<int>(timeLeft);
    }
    char text[32];
    // 125.7 becomes 125 seconds and prints 02:05. Minutes do not roll over into hours: 3600 prints
    // 60:00. Even INT_MAX gives only eight digits of minutes, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void GameView::OnWaveTimerUpdated(WaveTimerUpdatedEvent& event) {
    if (_currentWaveTimer) {
        _currentWaveTimer->SetText(WaveTimerText(event.TimeLeft()));
    }
}

void GameView::OnInGameStatsUpdated(InGameStatsUpdatedEvent& event) {
    if (_experienceView) {
        _experienceView->SetExperience(event.Level(), event.Experience(), event.ExperienceToNextLevel());
    }
}

void GameView::OnWaveStarted(WaveStartedEvent& event) {
    // Each banner gets the event and compares the kind itself, so banners of other kinds stay as
    // they are.
    for (const auto& banner : _wavesViewComponents) {
        if (banner) {
            banner->EnableWaveUiContainer(event.WaveType(), event.ShowTitleDuration());
        }
    }
    if (_currentWaveTextMask) {
        // The index counts from 0, so the first wave of ten gives the values 1 and 10. Widening
        // before the addition keeps the largest int from overflowing.
        _currentWaveTextMask->SetTextValues(
            {Integer(static_cast<std::int64_t>(event.WaveIndex()) + 1), Integer(event.TotalWaves())});
    }
}

void GameView::OnSpawnPlayerTeamButtonClicked() {
    if (_spawnPlayerTeamButton) {
        // Locked again before the event goes out, so handlers that run during Publish already find
        // the button on cooldown. The cooldown restarts even when there is no bus to publish to.
        _spawnPlayerTeamButton->SetTimerAndStart(SpawnPlayerTeamCooldown);
    }
    if (const auto& bus = EventBus()) {
        bus->Publish(SpawnOurTeamButtonClickedEvent{});
    }
}

void GameView::OnInGameSettingsButtonClicked() {
    if (const auto& viewManager = ViewManagerService()) {
        viewManager->OpenView<Popups::InGameSettings::Views::Impl::InGameSettingsPopupView>();
    }
}

void GameView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    if (_inGameSettingsButton) {
        _inGameSettingsButton->onClick().RemoveListener(Engine::Bind(this, &GameView::OnInGameSettingsButtonClicked));
    }
    // Drops the subscriptions held since SubscribeToBus, whose handlers are bound to this view.
    _subscriptions.clear();
    if (_spawnPlayerTeamButton) {
        // The binding has to name the same object and method as the one added in SetData.
        _spawnPlayerTeamButton->ButtonClicked -= Engine::Bind(this, &GameView::OnSpawnPlayerTeamButtonClicked);
    }
}

} // namespace Features::UI::Main::Game::Views::Impl
