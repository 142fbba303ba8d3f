#include "BattleRecorder.h"

#include <algorithm>
#include <cmath>

#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "engine/Time/Time.h"

namespace App {

using namespace Features::Events::GlobalEvents;

BattleRecorder::BattleRecorder(Features::GameLevel::Services::LevelManagementService& level,
                               std::shared_ptr<Core::Services::Events::IEventBus> eventBus, int world, int levelIndex)
    : _level(&level), _eventBus(std::move(eventBus)), _world(world), _levelIndex(levelIndex),
      _startTime(Engine::Time::timeAsDouble()),
      _shotsAtStart(Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts()) {
    _eventBus->Subscribe<WaveStartedEvent>(Engine::Bind(this, &BattleRecorder::OnWaveStarted));
    _eventBus->Subscribe<BotDiedEvent>(Engine::Bind(this, &BattleRecorder::OnBotDied));
    _eventBus->Subscribe<Features::Bots::Shared::BotReachedDestinationEvent>(Engine::Bind(this, &BattleRecorder::OnBotArrived));
    _eventBus->Subscribe<AddExperienceRewardEvent>(Engine::Bind(this, &BattleRecorder::OnExperience));
    _eventBus->Subscribe<InGameCardClickedEvent>(Engine::Bind(this, &BattleRecorder::OnCardClicked));
    level.LevelCompleted += Engine::Bind(this, &BattleRecorder::OnCompleted);
    level.LevelFailed += Engine::Bind(this, &BattleRecorder::OnFailed);
    level.LevelUpCardsOffered += Engine::Bind(this, &BattleRecorder::OnCardsOffered);
    if (auto* spawner = level.SpawnBotsService().TryGet()) {
        spawner->WaveBotSpawned += Engine::Bind(this, &BattleRecorder::OnBotSpawned);
    }
}

BattleRecorder::~BattleRecorder() {
    _eventBus->Unsubscribe<WaveStartedEvent>(Engine::Bind(this, &BattleRecorder::OnWaveStarted));
    _eventBus->Unsubscribe<BotDiedEvent>(Engine::Bind(this, &BattleRecorder::OnBotDied));
    _eventBus->Unsubscribe<Features::Bots::Shared::BotReachedDestinationEvent>(Engine::Bind(this, &BattleRecorder::OnBotArrived));
    _eventBus->Unsubscribe<AddExperienceRewardEvent>(Engine::Bind(this, &BattleRecorder::OnExperience));
    _eventBus->Unsubscribe<InGameCardClickedEvent>(Engine::Bind(this, &BattleRecorder::OnCardClicked));
    if (auto* level = _level.TryGet()) {
        level->LevelCompleted -= Engine::Bind(this, &BattleRecorder::OnCompleted);
        level->LevelFailed -= Engine::Bind(this, &BattleRecorder::OnFailed);
        level->LevelUpCardsOffered -= Engine::Bind(this, &BattleRecorder::OnCardsOffered);
        if (auto* spawner = level->SpawnBotsService().TryGet()) {
            spawner->WaveBotSpawned -= Engine::Bind(this, &BattleRecorder::OnBotSpawned);
        }
    }
}

void BattleRecorder::OnWaveStarted(WaveStartedEvent& e) {
    _waves.push_back({e.WaveIndex(), Features::GameLevel::Data::WaveTypeName(e.WaveType())});
}

void BattleRecorder::OnBotSpawned(ABot&, int waveIndex) {
    ++_botsSpawned;
    const auto wave = std::find_if(_waves.begin(), _waves.end(), [&](const Wave& w) { return w.index == waveIndex; });
    if (wave != _waves.end()) {
        ++wave->botsSpawned;
    }
}

void BattleRecorder::OnCardsOffered(int playerLevel, const CardList& cards) {
    _playerLevel = playerLevel;
    if (!_policy || cards.empty()) {
        return;
    }
    _cardToChoose = cards[_policy(cards.size()) % cards.size()];
}

void BattleRecorder::OnCardClicked(InGameCardClickedEvent& e) {
    if (e.CardViewDto()) {
        _cardsChosen.push_back(Features::GameLevel::Data::Cards::InGameCardSummary::Text(*e.CardViewDto()));
    }
    _cardToChoose.reset();
}

void BattleRecorder::AfterFrame() {
    if (IsOver()) {
        return;
    }
    TapTowerForIngredient();
}

// An ingredient card waits for the player to tap the tower that takes it: the first tower
// without one, as the policy has no preference.
void BattleRecorder::TapTowerForIngredient() {
    const auto* level = _level.TryGet();
    const auto* spawner = level ? level->SpawnTowerService().TryGet() : nullptr;
    if (!spawner || !spawner->IsIngredientPlacementPending()) {
        return;
    }
    for (const auto& tower : spawner->AllTowers()) {
        if (tower && tower->TowerInfo() && !tower->TowerInfo()->HasIngredient()) {
            _eventBus->Publish(TowerClickEvent(tower));
            return;
        }
    }
}

void BattleRecorder::Finish(const char* outcome) {
    if (IsOver()) {
        return;
    }
    _outcome = outcome;
    _endTime = Engine::Time::timeAsDouble();
    _shotsAtEnd = Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts();
}

nlohmann::ordered_json BattleRecorder::ToJson() const {
    const double end = _endTime >= 0.0 ? _endTime : Engine::Time::timeAsDouble();
    nlohmann::ordered_json waves = nlohmann::ordered_json::array();
    for (const Wave& wave : _waves) {
        waves.push_back({{"index", wave.index}, {"type", wave.type}, {"botsSpawned", wave.botsSpawned}});
    }
    nlohmann::ordered_json json;
    json["world"] = _world;
    json["level"] = _levelIndex;
    json["outcome"] = _outcome;
    json["gameSeconds"] = std::round((end - _startTime) * 1e6) / 1e6;
    json["waves"] = waves;
    json["botsSpawned"] = _botsSpawned;
    json["botsKilled"] = _botsKilled;
    json["botsReachedDestination"] = _botsReachedDestination;
    json["experience"] = _experience;
    json["playerLevel"] = _playerLevel;
    json["cardsChosen"] = _cardsChosen;
    int towersBuilt = 0;
    if (const auto* level = _level.TryGet(); level && level->SpawnTowerService()) {
        towersBuilt = static_cast<int>(level->SpawnTowerService()->AllTowers().size());
    }
    json["towersBuilt"] = towersBuilt;
    const ShotCounts shots =
        (IsOver() ? _shotsAtEnd : Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts()) - _shotsAtStart;
    json["shots"] = shots.shots;
    json["hits"] = shots.hits;
    json["criticalHits"] = shots.criticalHits;
    return json;
}

} // namespace App
