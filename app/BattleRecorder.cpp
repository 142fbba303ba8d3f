/*
 * Collects what happens in one battle from bus events, level callbacks and a look at the scene
 * after each frame, and turns it into one JSON object. It also carries the player's card choice:
 * an offer sets it, a click clears it, and Autoplayer reads it in between to know what to tap.
 * Finish freezes the end time, the field and the shot counts, so those values outlive the level
 * object. Before that, ToJson reads them live.
 */
#include "BattleRecorder.h"

#include <algorithm>
#include <cmath>

#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"
#include "Features/UI/Popups/Win/Components/UnlockItemViewComponent.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace App {

using namespace Features::Events::GlobalEvents;

// The shot counts at the start are kept because ToJson reports the difference: 120 at the start
// and 200 at the end give 80 for this battle.
BattleRecorder::BattleRecorder(Features::GameLevel::Services::LevelManagementService& level,
                               std::shared_ptr<Core::Services::Events::IEventBus> eventBus, int world, int levelIndex)
    : _level(&level), _eventBus(std::move(eventBus)), _world(world), _levelIndex(levelIndex),
      _startTime(Engine::Time::timeAsDouble()),
      _shotsAtStart(Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts()) {
    Subscribe<WaveStartedEvent>(&BattleRecorder::OnWaveStarted);
    Subscribe<BotDiedEvent>(&BattleRecorder::OnBotDied);
    Subscribe<Features::Bots::Shared::BotReachedDestinationEvent>(&BattleRecorder::OnBotArrived);
    Subscribe<AddExperienceRewardEvent>(&BattleRecorder::OnExperience);
    Subscribe<InGameCardClickedEvent>(&BattleRecorder::OnCardClicked);
    Subscribe<ProgressionEventExecutedEvent>(&BattleRecorder::OnProgressionStep);
    level.LevelCompleted += Engine::Bind(this, &BattleRecorder::OnCompleted);
    level.LevelFailed += Engine::Bind(this, &BattleRecorder::OnFailed);
    level.LevelUpCardsOffered += Engine::Bind(this, &BattleRecorder::OnCardsOffered);
    if (auto* spawner = level.SpawnBotsService().TryGet()) {
        spawner->WaveBotSpawned += Engine::Bind(this, &BattleRecorder::OnBotSpawned);
    }
}

template <typename T> void BattleRecorder::Subscribe(void (BattleRecorder::*handler)(T&)) {
    _subscriptions.push_back(_eventBus->Subscribe<T>(Engine::Bind(this, handler)));
}

BattleRecorder::~BattleRecorder() {
    _subscriptions.clear();
    // The level may be gone before the recorder, so its handlers are removed only if it still
    // exists. Each one added in the constructor needs its matching removal here, or the level
    // would go on calling a destroyed recorder.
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
    // A bot whose wave was not recorded still counts in the total, but in no wave.
    const auto wave = std::find_if(_waves.begin(), _waves.end(), [&](const Wave& w) { return w.index == waveIndex; });
    if (wave != _waves.end()) {
        ++wave->botsSpawned;
    }
}

void BattleRecorder::OnCardsOffered(int playerLevel, const CardList& cards) {
    // Stored before the policy check, so the player level is kept even when no card is chosen
    // here.
    _playerLevel = playerLevel;
    if (!_policy || cards.empty()) {
        return;
    }
    // The remainder keeps the policy's number in range: 5 with 3 cards picks index 2. The empty
    // list was ruled out above, as a remainder by zero is undefined.
    _cardToChoose = cards[_policy(cards) % cards.size()];
}

// Autoplayer calls this when the offered choice cannot be tapped. It replaces the choice, so the
// caller must read CardToChoose again.
void BattleRecorder::ChooseAgainAmong(const CardList& tappable) {
    if (_policy && !tappable.empty()) {
        _cardToChoose = tappable[_policy(tappable) % tappable.size()];
    }
}

// The dialogue service reports an entry's shown step as it starts the entry.
void BattleRecorder::OnProgressionStep(ProgressionEventExecutedEvent& e) {
    const auto* level = _level.TryGet();
    const auto* settings = level ? level->GameSettings().TryGet() : nullptr;
    // An empty id is dropped here, since it would match each entry whose own shown id is empty.
    if (!settings || e.ProgressionId.empty()) {
        return;
    }
    for (const auto& entry : settings->DialogueSettings().DialogueEntries()) {
        if (entry.DialogueShownSingleProgressionId() == e.ProgressionId) {
            _dialogues.push_back(entry.ProgressionIdToShowDialogue());
        }
    }
}

// The unlock popup opens a moment after the battle starts; its item names are read for as long
// as it stays open, since its items are filled in after it appears.
void BattleRecorder::WatchUnlockPopups() {
    using Features::UI::Popups::Unlock::Views::Impl::UnlockPopupView;
    for (UnlockPopupView* popup : Engine::FindObjectsOfType<UnlockPopupView>()) {
        auto seen = std::find_if(_unlockPopups.begin(), _unlockPopups.end(),
                                 [&](const UnlockPopupSeen& entry) { return entry.popup.TryGet() == popup; });
        if (seen == _unlockPopups.end()) {
            _unlockPopups.push_back({Engine::Ref<Engine::Object>(popup), {}});
            // push_back may move the elements, so the iterator is taken anew.
            seen = std::prev(_unlockPopups.end());
        }
        // Rebuilt on each frame, so after the popup closes the list holds the names from the last
        // time it was seen.
        seen->items.clear();
        for (const auto* item : popup->GetComponentsInChildren<Features::UI::Popups::Win::Components::UnlockItemViewComponent>()) {
            seen->items.push_back(item->ShownName());
        }
    }
}

void BattleRecorder::OnCardClicked(InGameCardClickedEvent& e) {
    if (e.CardViewDto()) {
        _cardsChosen.push_back(Features::GameLevel::Data::Cards::InGameCardSummary::Text(*e.CardViewDto()));
    }
    // With the choice cleared, Autoplayer::CardToTap returns no button until the next offer.
    _cardToChoose.reset();
}

void BattleRecorder::AfterFrame() {
    // Nothing is watched or tapped after the end, so the recorded popups stay as they were.
    if (IsOver()) {
        return;
    }
    WatchUnlockPopups();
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
            // Published as an event instead of a screen tap. The return limits it to one tower a
            // frame; if no tower is free, nothing is sent and the next frame searches again.
            _eventBus->Publish(TowerClickEvent(tower));
            return;
        }
    }
}

void BattleRecorder::Finish(const char* outcome) {
    // The first outcome stays; a later call must not overwrite the frozen values.
    if (IsOver()) {
        return;
    }
    _outcome = outcome;
    _endTime = Engine::Time::timeAsDouble();
    // Taken now because FieldNow returns an empty field once the level is gone.
    _fieldAtEnd = FieldNow();
    _shotsAtEnd = Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts();
}

BattleRecorder::Field BattleRecorder::FieldNow() const {
    Field field;
    const auto* level = _level.TryGet();
    if (!level) {
        return field;
    }
    if (const auto* spawner = level->SpawnTowerService().TryGet()) {
        for (const auto& tower : spawner->AllTowers()) {
            if (tower && tower->TowerInfo()) {
                field.towerKinds.push_back(tower->TowerInfo()->StringId());
            }
        }
        for (const auto& ingredient : spawner->AllIngredients()) {
            if (ingredient && ingredient->IngredientInfo()) {
                field.ingredients.push_back(ingredient->IngredientInfo()->StringId());
            }
        }
    }
    if (const auto* mainPoint = level->MainPoint().TryGet()) {
        // Health below zero is reported as 0, so -3.5 becomes 0.
        field.mainPointHealth = std::max(0.0f, mainPoint->CurrentHealth());
    }
    return field;
}

nlohmann::ordered_json BattleRecorder::ToJson() const {
    // A negative end time marks a battle still running; its length is then counted up to now.
    const double end = _endTime >= 0.0 ? _endTime : Engine::Time::timeAsDouble();
    nlohmann::ordered_json waves = nlohmann::ordered_json::array();
    for (const Wave& wave : _waves) {
        waves.push_back({{"index", wave.index}, {"type", wave.type}, {"botsSpawned", wave.botsSpawned}});
    }
    // Keys come out in the order they are added. ReadSummary in BalanceRun.cpp looks up outcome,
    // mainPointHealth, gameSeconds and playerLevel by name and falls back to a default, so a
    // renamed key would go unnoticed there.
    nlohmann::ordered_json json;
    json["world"] = _world;
    json["level"] = _levelIndex;
    json["outcome"] = _outcome;
    // Rounded to six decimals: 12.3456789 becomes 12.345679.
    json["gameSeconds"] = std::round((end - _startTime) * 1e6) / 1e6;
    json["waves"] = waves;
    json["botsSpawned"] = _botsSpawned;
    json["botsKilled"] = _botsKilled;
    json["botsReachedDestination"] = _botsReachedDestination;
    json["experience"] = _experience;
    json["playerLevel"] = _playerLevel;
    json["cardsChosen"] = _cardsChosen;
    const Field field = IsOver() ? _fieldAtEnd : FieldNow();
    json["towersBuilt"] = field.towerKinds.size();
    json["towerKinds"] = field.towerKinds;
    json["ingredientsPlaced"] = field.ingredients;
    json["mainPointHealth"] = std::round(field.mainPointHealth * 1000.0f) / 1000.0f;
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    for (const UnlockPopupSeen& popup : _unlockPopups) {
        popups.push_back(popup.items);
    }
    json["unlockPopups"] = popups;
    json["dialogues"] = _dialogues;
    const ShotCounts shots =
        (IsOver() ? _shotsAtEnd : Features::Towers::Components::AttackComponents::TowerShotCounters::Current().Counts()) - _shotsAtStart;
    json["shots"] = shots.shots;
    json["hits"] = shots.hits;
    json["criticalHits"] = shots.criticalHits;
    return json;
}

} // namespace App
