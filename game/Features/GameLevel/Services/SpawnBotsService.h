#pragma once
// The level's wave scheduler and bot spawner.
//
// One wave loop runs per battle. It walks the waves in order: a wave without items is skipped
// at once, unannounced; any other wave is announced on the bus, starts one spawn routine per
// item and then lasts exactly its duration, counted on game time by a timer routine that
// publishes the time left every frame (the full duration first, exactly 0 last). When a wave's
// time is up its unfinished spawn routines are stopped, so bots not yet placed never are.
// One frame after the last wave the loop marks all waves as run and checks for the win, which
// is checked again on every bot death: the level is won once every enemy bot the service
// placed (by waves, by requests from other parts and by the debug key) is destroyed or dead.
// The player's own bots are not tracked. The win is declared once, and only while the level
// is still in progress.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/WavesCollection.h"
#include "Features/GameLevel/Services/ISpawnBotsService.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Routines/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::GameLevel::Services {

class LevelManagementService;

class SpawnBotsService final : public Engine::Behaviour, public ISpawnBotsService {
  public:
    using ABot = Bots::MainComponents::ABot;
    using BotPrefab = Engine::PrefabRef<ABot>;

    /// Raised for every bot a wave places, with the index of its wave (for battle summaries).
    Engine::Event<ABot&, int> WaveBotSpawned;

    /// 0-based index of the wave in progress; the number of waves once all have run.
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    /// Every enemy bot placed so far, in spawn order (destroyed ones read as absent).
    const std::vector<Engine::Ref<ABot>>& SpawnedBots() const { return _spawnedBots; }
    bool AllWavesCompleted() const { return _allWavesCompleted; }
    bool LevelCompleted() const { return _levelCompleted; }

    /// Starts the wave loop; the first wave starts within this call. A loop already running
    /// is stopped first.
    void StartLevelWavesLoop(const Data::WavesCollection& wavesCollection);

    /// A bot from the template at the position under the bots container, injected through the
    /// level's resolver when there is one, and initialised. nullptr (with a warning) when the
    /// template is absent.
    ABot* SpawnBot(Engine::Vector3 position, const BotPrefab& botPrefab);
    /// SpawnBot, then a battle bot gets the destination as its lasting move target.
    ABot* SpawnBotAndMoveToPosition(Engine::Vector3 position, const BotPrefab& botPrefab,
                                    Engine::Vector3 moveToPosition);
    /// A random point of a random spawn area; none (with a warning) when no area is present.
    std::optional<Engine::Vector3> GetRandomSpawnPosition() const;
    /// A random point of the destination area; none (with a warning) when it is absent.
    std::optional<Engine::Vector3> GetRandomMoveDestinationPosition() const;
    void ClearCurrentWaveSpawnBotCoroutines();

    void Start() override;
    void OnDestroy() override;

    /// The level's parts, for levels assembled in code (content sets them from the template).
    struct Parts {
        Engine::Ref<LevelManagementService> levelManagementService;
        std::vector<Engine::Ref<Engine::BoxCollider>> spawnAreas;
        Engine::Ref<Engine::BoxCollider> moveDestinationArea;
        Engine::Ref<Data::GameSettings> gameSettings;
        Engine::Ref<Engine::BoxCollider> playerTeamSpawnArea;
        Engine::Ref<Engine::Transform> botsContainer;
        Engine::Ref<Engine::Transform> botsBulletsContainer;
    };
    void Assemble(const Parts& parts);

    static void Describe(Engine::FieldList<SpawnBotsService>& fields);

  private:
    Engine::Routine LevelWavesLoop();
    Engine::Routine UpdateWaveTimerCoroutine(double currentWaveStartTime, float waveDuration);
    Engine::Routine SpawnBotInWaveCoroutine(Data::WaveItemSettings waveItemSettings, int waveIndex);
    Engine::Routine SpawnPlyerTeam();

    void PublishWaveStarted(const Data::WaveSettings& wave);
    void CheckLevelCompleted();
    void StartPlayerTeamSpawn();
    void Track(ABot* bot);
    std::shared_ptr<Core::Services::Events::IEventBus> LevelEventBus() const;
    /// The template's game settings, else the level's.
    const Data::GameSettings* Settings() const;

    void OnSpawnOurTeamButtonClicked(Events::GlobalEvents::SpawnOurTeamButtonClickedEvent&);
    void OnSpawnBotHotKeyPressed(Events::GlobalEvents::HotKeyEvents::SpawnBotHotKeyPressedEvent& event);
    void OnSpawnPlayerBotsHotKeyPressed(Events::GlobalEvents::HotKeyEvents::SpawnPlayerBotsHotKeyPressedEvent&);
    void OnBotDied(Events::GlobalEvents::BotDiedEvent&);
    void OnSpawnBotRequested(Events::GlobalEvents::SpawnBotRequestedEvent& event);

    Engine::Ref<LevelManagementService> _levelManagementService;
    std::vector<Engine::Ref<Engine::BoxCollider>> _spawnAreas;
    Engine::Ref<Engine::BoxCollider> _moveDestinationArea;
    Engine::Ref<Data::GameSettings> _gameSettings;
    Engine::Ref<Engine::BoxCollider> _playerTeamSpawnArea;
    Engine::Ref<Engine::Transform> _botsContainer;
    Engine::Ref<Engine::Transform> _botsBulletsContainer;

    std::vector<Engine::Coroutine> _currentWaveSpawnBotCoroutines;
    Engine::Coroutine _spawnWavesLoopCoroutine;
    Engine::Coroutine _waveTimerCoroutine;
    Engine::Coroutine _spawnPlyerTeamCoroutine;
    int _currentWaveIndex = 0;
    Data::WavesCollection _wavesCollection;
    std::vector<Engine::Ref<ABot>> _spawnedBots;
    bool _levelCompleted = false;
    bool _allWavesCompleted = false;
    std::vector<Core::Services::Events::Subscription> _subscriptions;
};

} // namespace Features::GameLevel::Services
