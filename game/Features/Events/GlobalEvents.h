#pragma once
// The event classes that subsystems exchange on the event bus. A publisher makes a fresh
// instance for every publication; data is set by the constructor and read through accessors.
// Events whose data belongs to battle types are declared with those types.
#include <string>
#include <string_view>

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

class WaveTimerUpdatedEvent {
public:
    static constexpr std::string_view TypeName = "WaveTimerUpdatedEvent";
    explicit WaveTimerUpdatedEvent(float timeLeft) : _timeLeft(timeLeft) {}
    /// Seconds left in the wave, never below 0.
    float TimeLeft() const { return _timeLeft; }

private:
    float _timeLeft;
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
