/*
 * Keeps the experience and level counters of a battle and ties them to the level's event bus.
 * InitializeStats must run first, as it supplies the settings behind the thresholds and the bus;
 * rewards heard there end in AddExperience, which raises the level and publishes the result.
 * LevelUpAfterDelay sets the first level without any experience.
 */
#include "Features/GameLevel/Services/InGameStatsService.h"

#include "Features/GameLevel/Services/LevelManagementService.h"

#include <cmath>

namespace Features::GameLevel::Services {

using namespace Events::GlobalEvents;

void InGameStatsService::InitializeStats(Data::LevelSettings& levelSettings) {
    // Set before the threshold is calculated and before any level-up, since both read it.
    _currentGameLevelSettings = &levelSettings;
    _playerExperience = 0.0f;
    _playerLevel = 0;
    _experienceToNextLevel = CalculateExperienceToNextLevel();
    // Leaving the old bus first keeps a second initialization from hearing each reward twice.
    LeaveLevelBus();
    const LevelManagementService* level = _levelManagementService.TryGet();
    // Without a level service the counters still work, but no reward is heard and nothing is
    // published.
    _levelBus = level ? level->EventBus() : nullptr;
    if (_levelBus) {
        _subscriptions.push_back(_levelBus->Subscribe<AddExperienceRewardEvent>(
            Engine::Bind(this, &InGameStatsService::OnAddExperienceReward)));
        _subscriptions.push_back(_levelBus->Subscribe<HotKeyEvents::AddExperienceRewardHotKeyPressedEvent>(
            Engine::Bind(this, &InGameStatsService::OnAddExperienceRewardHotKeyPressed)));
    }
    PublishStats();
}

float InGameStatsService::CalculateExperienceToNextLevel() const {
    const Data::LevelSettings* settings = _currentGameLevelSettings.TryGet();
    if (!settings || _playerLevel == 0) {
        return 0.0f;
    }
    const float base = settings->ExperienceToNextLevelBaseValue();
    if (_playerLevel == 1) {
        return base;
    }
    // Single precision step by step, as the curve is authored: the product first, then the level.
    const float perLevel = base * settings->ExperienceMultiplier();
    // With base 10 and multiplier 1.25 the product is 12.5; level 2 gives 25 and level 3 gives
    // 37.5, rounded up to 38.
    const float scaled = perLevel * static_cast<float>(_playerLevel);
    return std::ceil(scaled);
}

void InGameStatsService::AddExperience(float experience) {
    _playerExperience += experience;
    // Reaching the threshold exactly is enough. With a threshold of 38 and 30 gathered, a gain of
    // 100 raises one level and leaves 0.
    if (_experienceToNextLevel <= _playerExperience) {
        ++_playerLevel;
        _experienceToNextLevel = CalculateExperienceToNextLevel();
        // Handlers already see the new level and threshold, while the gathered experience is reset
        // only after they return.
        RaiseLevelUp();
        _playerExperience = 0.0f;
    }
    PublishStats();
}

Engine::Routine InGameStatsService::LevelUpAfterDelay(float delayInSeconds) {
    co_await StartCoroutine(LevelUpOnStartCoroutine(delayInSeconds));
}

Engine::Routine InGameStatsService::LevelUpOnStartCoroutine(float delayInSeconds) {
    co_await Engine::WaitForSeconds{delayInSeconds};
    // Set to 1 rather than increased, so the threshold calculated below is the plain base value.
    _playerLevel = 1;
    RaiseLevelUp();
    _experienceToNextLevel = CalculateExperienceToNextLevel();
    // The experience gathered so far is kept.
    PublishStats();
    co_await Engine::WaitForNextFrame{};
}

void InGameStatsService::RaiseLevelUp() {
    // Without live settings the level still changes, but LevelUp is not raised, as its handlers
    // receive the settings by reference.
    if (Data::LevelSettings* settings = _currentGameLevelSettings.TryGet()) {
        LevelUp.Invoke(*settings, _playerLevel);
    }
}

void InGameStatsService::PublishStats() const {
    if (_levelBus) {
        _levelBus->Publish(InGameStatsUpdatedEvent(_playerLevel, _playerExperience, _experienceToNextLevel));
    }
}

void InGameStatsService::OnAddExperienceReward(AddExperienceRewardEvent& event) {
    AddExperience(event.Value());
}

void InGameStatsService::OnAddExperienceRewardHotKeyPressed(HotKeyEvents::AddExperienceRewardHotKeyPressedEvent&) {
    AddExperience(HotKeyExperienceReward);
}

void InGameStatsService::OnDestroy() {
    LeaveLevelBus();
}

// Serves both re-initialization and destruction, and does no harm when no bus was joined.
void InGameStatsService::LeaveLevelBus() {
    _subscriptions.clear();
    _levelBus.reset();
}

} // namespace Features::GameLevel::Services
