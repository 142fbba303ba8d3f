#pragma once
// The event classes that subsystems exchange on the event bus. A publisher makes a fresh
// instance for every publication; data is set by the constructor and read through accessors.
// Events whose data belongs to battle types are declared with those types.
#include "Features/Bots/Shared/Team.h"
#include "Features/GameLevel/Data/WaveType.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Features::Bots::MainComponents {
class ABot;
}
namespace Features::GameLevel::Data::Cards {
class AInGameCardViewDto;
}
namespace Features::Towers::Components {
class Tower;
}

namespace Features::Events::GlobalEvents {

struct GameInitializationDoneEvent {
    static constexpr std::string_view TypeName = "GameInitializationDoneEvent";
};

class ProgressionEventExecutedEvent {
  public:
    static constexpr std::string_view TypeName = "ProgressionEventExecutedEvent";
    explicit ProgressionEventExecutedEvent(std::string progressionId) : ProgressionId(std::move(progressionId)) {}
    /// The one event field with a public setter.
    std::string ProgressionId;
};

struct BattleStartButtonClickedEvent {
    static constexpr std::string_view TypeName = "BattleStartButtonClickedEvent";
};
struct BackToMenuButtonClickedEvent {
    static constexpr std::string_view TypeName = "BackToMenuButtonClickedEvent";
};
struct RestartButtonClickedEvent {
    static constexpr std::string_view TypeName = "RestartButtonClickedEvent";
};
struct SpawnOurTeamButtonClickedEvent {
    static constexpr std::string_view TypeName = "SpawnOurTeamButtonClickedEvent";
};

/// A card's effect was applied: the level-up popup flies the chosen card to the point and
/// closes. A card that could not be applied is answered with no point, so the popup still
/// closes.
class CardAppliedEvent {
  public:
    static constexpr std::string_view TypeName = "CardAppliedEvent";
    explicit CardAppliedEvent(Engine::Ref<Engine::Transform> point) : _point(point) {}
    /// The ingredients container of the tower the card changed; unset when nothing changed.
    const Engine::Ref<Engine::Transform>& Point() const { return _point; }

  private:
    Engine::Ref<Engine::Transform> _point;
};

/// The player tapped a tower.
class TowerClickEvent {
  public:
    static constexpr std::string_view TypeName = "TowerClickEvent";
    explicit TowerClickEvent(Engine::Ref<Towers::Components::Tower> tower) : _tower(tower) {}
    const Engine::Ref<Towers::Components::Tower>& Tower() const { return _tower; }

  private:
    Engine::Ref<Towers::Components::Tower> _tower;
};

class WaveTimerUpdatedEvent {
  public:
    static constexpr std::string_view TypeName = "WaveTimerUpdatedEvent";
    explicit WaveTimerUpdatedEvent(float timeLeft) : _timeLeft(timeLeft) {}
    /// Seconds left in the wave, never below 0.
    float TimeLeft() const { return _timeLeft; }

  private:
    float _timeLeft;
};

class WaveStartedEvent {
  public:
    static constexpr std::string_view TypeName = "WaveStartedEvent";
    WaveStartedEvent(GameLevel::Data::WaveType waveType, float showTitleDuration, int waveIndex, int totalWaves)
        : _waveType(waveType), _showTitleDuration(showTitleDuration), _waveIndex(waveIndex), _totalWaves(totalWaves) {}
    GameLevel::Data::WaveType WaveType() const { return _waveType; }
    /// Seconds for which the wave's title is shown.
    float ShowTitleDuration() const { return _showTitleDuration; }
    /// From 0; empty waves are counted but never announced, so announced indexes may skip.
    int WaveIndex() const { return _waveIndex; }
    /// Every wave of the level, the empty ones included.
    int TotalWaves() const { return _totalWaves; }

  private:
    GameLevel::Data::WaveType _waveType;
    float _showTitleDuration;
    int _waveIndex;
    int _totalWaves;
};

/// The player chose a card of a level-up offer; level management applies it by its kind.
class InGameCardClickedEvent {
  public:
    static constexpr std::string_view TypeName = "InGameCardClickedEvent";
    explicit InGameCardClickedEvent(std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto> cardViewDto)
        : _cardViewDto(std::move(cardViewDto)) {}
    /// May be empty: level management then stops listening for clicks.
    const std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto>& CardViewDto() const { return _cardViewDto; }

  private:
    std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto> _cardViewDto;
};

class AddExperienceRewardEvent {
  public:
    static constexpr std::string_view TypeName = "AddExperienceRewardEvent";
    explicit AddExperienceRewardEvent(float value) : _value(value) {}
    float Value() const { return _value; }

  private:
    float _value;
};

struct BotDiedEvent {
    static constexpr std::string_view TypeName = "BotDiedEvent";
};

/// A part other than the waves asks for an enemy bot (a shell that releases bots); the bot
/// spawner places and tracks it. The owner team is carried but not used.
class SpawnBotRequestedEvent {
  public:
    static constexpr std::string_view TypeName = "SpawnBotRequestedEvent";
    SpawnBotRequestedEvent(Engine::Vector3 spawnPosition, Engine::PrefabRef<Bots::MainComponents::ABot> botPrefab,
                           Bots::Shared::Team ownerTeam)
        : _spawnPosition(spawnPosition), _botPrefab(std::move(botPrefab)), _ownerTeam(ownerTeam) {}
    Engine::Vector3 SpawnPosition() const { return _spawnPosition; }
    const Engine::PrefabRef<Bots::MainComponents::ABot>& BotPrefab() const { return _botPrefab; }
    Bots::Shared::Team OwnerTeam() const { return _ownerTeam; }

  private:
    Engine::Vector3 _spawnPosition;
    Engine::PrefabRef<Bots::MainComponents::ABot> _botPrefab;
    Bots::Shared::Team _ownerTeam;
};

class InGameStatsUpdatedEvent {
  public:
    static constexpr std::string_view TypeName = "InGameStatsUpdatedEvent";
    InGameStatsUpdatedEvent(int level, float experience, float experienceToNextLevel)
        : _level(level), _experience(experience), _experienceToNextLevel(experienceToNextLevel) {}
    int Level() const { return _level; }
    float Experience() const { return _experience; }
    float ExperienceToNextLevel() const { return _experienceToNextLevel; }

  private:
    int _level;
    float _experience;
    float _experienceToNextLevel;
};

struct MainPointDamagedEvent {
    static constexpr std::string_view TypeName = "MainPointDamagedEvent";
};

/// Debug hot-key events; nothing publishes them in this build.
namespace HotKeyEvents {
struct AddExperienceRewardHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "AddExperienceRewardHotKeyPressedEvent";
};
struct WinBattleHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "WinBattleHotKeyPressedEvent";
};
struct LoseBattleHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "LoseBattleHotKeyPressedEvent";
};
struct MainPointTakeDamageHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "MainPointTakeDamageHotKeyPressedEvent";
};
struct HealMainPointHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "HealMainPointHotKeyPressedEvent";
};
struct SpawnPlayerBotsHotKeyPressedEvent {
    static constexpr std::string_view TypeName = "SpawnPlayerBotsHotKeyPressedEvent";
};
class SpawnBotHotKeyPressedEvent {
  public:
    static constexpr std::string_view TypeName = "SpawnBotHotKeyPressedEvent";
    explicit SpawnBotHotKeyPressedEvent(int botIndex) : _botIndex(botIndex) {}
    int BotIndex() const { return _botIndex; }

  private:
    int _botIndex;
};
} // namespace HotKeyEvents

} // namespace Features::Events::GlobalEvents
