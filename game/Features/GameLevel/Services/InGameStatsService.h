#pragma once
// The player's experience and level within one battle, on the level object's root.
//
// Bots publish their experience on the bus; each time the gathered experience reaches the
// threshold, the level rises by one (never more per gain), LevelUp fires and the counter
// starts again from zero: what lies beyond the threshold is dropped. The first level-up is not
// earned: it comes a delay of game time after the start. Thresholds are computed in single
// precision: the base at level 1, ceil(base * multiplier * level) from level 2 on, 0 at level 0.
// Every change is published for the battle display, after the LevelUp handlers have run.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <memory>
#include <vector>

namespace Features::GameLevel::Services {

class LevelManagementService;

class InGameStatsService final : public Engine::Behaviour {
  public:
    /// The experience a debug key grants at once.
    static constexpr float HotKeyExperienceReward = 100000.0f;

    /// Raised on every level-up with the level's settings and the level reached.
    Engine::Event<Data::LevelSettings&, int> LevelUp;

    /// 1 before the battle starts, 0 from InitializeStats until the first level-up.
    int PlayerLevel() const { return _playerLevel; }
    /// Gathered since the last level-up.
    float PlayerExperience() const { return _playerExperience; }
    float PlayerExperienceToNextLevel() const { return _experienceToNextLevel; }

    /// Level 0, no experience, threshold 0; listens for rewards on the level's bus.
    void InitializeStats(Data::LevelSettings& levelSettings);
    void AddExperience(float experience);
    /// The threshold of the current player level.
    float CalculateExperienceToNextLevel() const;

    /// Runs the first level-up on this object after `delayInSeconds` of game time and ends with it.
    Engine::Routine LevelUpAfterDelay(float delayInSeconds);

    void OnDestroy() override;

    void SetLevelManagementService(Engine::Ref<LevelManagementService> levelManagementService) {
        _levelManagementService = levelManagementService;
    }

    static void Describe(Engine::FieldList<InGameStatsService>& fields) {
        fields.Field("_levelManagementService", &InGameStatsService::_levelManagementService);
    }

  private:
    Engine::Routine LevelUpOnStartCoroutine(float delayInSeconds);
    void PublishStats() const;
    void RaiseLevelUp();
    void LeaveLevelBus();

    void OnAddExperienceReward(Events::GlobalEvents::AddExperienceRewardEvent& event);
    void OnAddExperienceRewardHotKeyPressed(Events::GlobalEvents::HotKeyEvents::AddExperienceRewardHotKeyPressedEvent&);

    Engine::Ref<LevelManagementService> _levelManagementService;
    float _playerExperience = 0.0f;
    int _playerLevel = 1;
    Engine::Ref<Data::LevelSettings> _currentGameLevelSettings;
    float _experienceToNextLevel = 0.0f;
    // The level's bus: the stats are published on it and the rewards heard from it.
    std::shared_ptr<Core::Services::Events::IEventBus> _levelBus;
    std::vector<Core::Services::Events::Subscription> _subscriptions;
};

} // namespace Features::GameLevel::Services
