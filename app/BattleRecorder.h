#pragma once
// Watches one battle and writes its entry of the run summary: which level, the waves announced
// with their types and bots, kills, experience, the towers and ingredients on the field, the
// unlock popups and dialogues shown, the main point's health and the outcome.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CardPolicies.h"
#include "Core/Services/Events/IEventBus.h"
#include "Features/Bots/Shared/BotReachedDestinationEvent.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Services/IInGameCardsService.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "engine/Objects/Ref.h"

namespace App {

class BattleRecorder {
public:
    /// Subscribes before the battle starts, so the first wave is seen.
    BattleRecorder(Features::GameLevel::Services::LevelManagementService& level, std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   int world, int levelIndex);
    ~BattleRecorder();
    BattleRecorder(const BattleRecorder&) = delete;
    BattleRecorder& operator=(const BattleRecorder&) = delete;

    using CardList = Features::GameLevel::Services::IInGameCardsService::CardList;

    /// Chooses the card of each level-up's offer with the policy; the player taps it.
    void PlayCards(CardPolicy policy) { _policy = std::move(policy); }
    /// The card chosen for the open offer; none once it was clicked.
    const std::shared_ptr<Features::GameLevel::Data::Cards::AInGameCardViewDto>& CardToChoose() const { return _cardToChoose; }
    void AfterFrame();
    /// A player reads a locked card's lock: when the chosen card can't be tapped, the policy
    /// chooses again among the cards that can.
    void ChooseAgainAmong(const CardList& tappable);

    bool IsOver() const { return _outcome != "in progress"; }
    /// Also for a wave announced before the recorder existed.
    void OnWaveStarted(Features::Events::GlobalEvents::WaveStartedEvent& e);
    nlohmann::ordered_json ToJson() const;

private:
    struct Wave {
        int index;
        std::string type;
        int botsSpawned = 0;
    };
    using ABot = Features::Bots::MainComponents::ABot;

    void OnBotDied(Features::Events::GlobalEvents::BotDiedEvent&) { ++_botsKilled; }
    void OnBotArrived(Features::Bots::Shared::BotReachedDestinationEvent&) { ++_botsReachedDestination; }
    void OnExperience(Features::Events::GlobalEvents::AddExperienceRewardEvent& e) { _experience += e.Value(); }
    void OnBotSpawned(ABot&, int waveIndex);
    void OnCardsOffered(int playerLevel, const CardList& cards);
    void OnCardClicked(Features::Events::GlobalEvents::InGameCardClickedEvent& e);
    void OnCompleted() { Finish("won"); }
    void OnFailed() { Finish("lost"); }
    void Finish(const char* outcome);
    void TapTowerForIngredient();
    void OnProgressionStep(Features::Events::GlobalEvents::ProgressionEventExecutedEvent& e);
    void WatchUnlockPopups();
    void TakeFieldSnapshot();
    template <typename T> void Subscribe(void (BattleRecorder::*handler)(T&));

    Engine::Ref<Features::GameLevel::Services::LevelManagementService> _level;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::vector<Core::Services::Events::Subscription> _subscriptions;
    int _world;
    int _levelIndex;
    double _startTime;
    double _endTime = -1.0;
    std::string _outcome = "in progress";
    std::vector<Wave> _waves;
    int _botsSpawned = 0;
    int _botsKilled = 0;
    int _botsReachedDestination = 0;
    float _experience = 0.0f;
    int _playerLevel = 0;
    using ShotCounts = Features::Towers::Components::AttackComponents::TowerShotCounters::Snapshot;
    ShotCounts _shotsAtStart;
    ShotCounts _shotsAtEnd;
    CardPolicy _policy;
    std::shared_ptr<Features::GameLevel::Data::Cards::AInGameCardViewDto> _cardToChoose;
    std::vector<std::string> _cardsChosen;
    struct Field {
        std::vector<std::string> towerKinds;
        std::vector<std::string> ingredients;
        float mainPointHealth = 0.0f;
    };
    Field FieldNow() const;
    Field _fieldAtEnd;
    std::vector<std::string> _dialogues;
    struct UnlockPopupSeen {
        Engine::Ref<Engine::Object> popup;
        std::vector<std::string> items;
    };
    std::vector<UnlockPopupSeen> _unlockPopups;
};

} // namespace App
