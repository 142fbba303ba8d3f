/*
 * Plays a level's waves with coroutines, places bots in the scene and decides when the level is
 * won. StartLevelWavesLoop starts one loop that, wave by wave, starts a spawn routine per item and
 * then waits for a timer routine; bus events place further bots beside it. Bots that count for the
 * win go through Track into _spawnedBots, which CheckLevelCompleted reads after the last wave and
 * on bot deaths. The bus is reached through the level service, so that reference has to be set
 * before Start runs.
 */
#include "Features/GameLevel/Services/SpawnBotsService.h"

#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <string>

namespace Features::GameLevel::Services {

using namespace Events::GlobalEvents;
using Bots::MainComponents::ABattleBot;

namespace {

// Seconds waited after each bot of the player's team. The height below is added to a bot's
// position along the up axis to place its spawn effect.
constexpr float PlayerTeamSpawnInterval = 0.7f;
constexpr float SpawnEffectHeight = 0.5f;

/// x first, then z, both ends included; the area's centre height.
Engine::Vector3 RandomPointOf(const Engine::BoxCollider& area) {
    // Extents are half sizes: a centre x of 10 with an extent of 4 gives points from 6 to 14.
    const Engine::Bounds bounds = area.bounds();
    const float x = Engine::Random::Range(bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x);
    const float z = Engine::Random::Range(bounds.center.z - bounds.extents.z, bounds.center.z + bounds.extents.z);
    return {x, bounds.center.y, z};
}

/// Seconds left of a wave; values within the clock's rounding of zero count as zero, so the
/// last frame of a wave reads exactly 0.
float TimeLeft(double waveStartTime, float waveDuration) {
    // The subtraction stays in double and only the small result becomes a float, so a long-running
    // clock costs no precision. A wave of 30 s started at 12.5 reads 30 - (20 - 12.5) = 22.5 at
    // time 20.
    const double left = static_cast<double>(waveDuration) - (Engine::Time::timeAsDouble() - waveStartTime);
    return left <= Engine::kElapsedTolerance ? 0.0f : static_cast<float>(left);
}

} // namespace

// Names the same seven references that Assemble copies, for levels whose values come from content.
// A new part has to be added in both places.
void SpawnBotsService::Describe(Engine::FieldList<SpawnBotsService>& fields) {
    fields.Field("_levelManagementService", &SpawnBotsService::_levelManagementService)
        .Field("_spawnAreas", &SpawnBotsService::_spawnAreas)
        .Field("_moveDestinationArea", &SpawnBotsService::_moveDestinationArea)
        .Field("_gameSettings", &SpawnBotsService::_gameSettings)
        .Field("_playerTeamSpawnArea", &SpawnBotsService::_playerTeamSpawnArea)
        .Field("_botsContainer", &SpawnBotsService::_botsContainer)
        .Field("_botsBulletsContainer", &SpawnBotsService::_botsBulletsContainer);
}

// Has to run before Start, which looks up the bus through _levelManagementService once and does
// not try again.
void SpawnBotsService::Assemble(const Parts& parts) {
    _levelManagementService = parts.levelManagementService;
    _spawnAreas = parts.spawnAreas;
    _moveDestinationArea = parts.moveDestinationArea;
    _gameSettings = parts.gameSettings;
    _playerTeamSpawnArea = parts.playerTeamSpawnArea;
    _botsContainer = parts.botsContainer;
    _botsBulletsContainer = parts.botsBulletsContainer;
}

void SpawnBotsService::Start() {
    // Without a bus nothing is subscribed, but the wave loop can still be started directly; its
    // own publishing checks for the bus each time.
    const std::shared_ptr<Core::Services::Events::IEventBus> bus = LevelEventBus();
    if (!bus) {
        return;
    }
    _subscriptions.push_back(bus->Subscribe<SpawnOurTeamButtonClickedEvent>(
        Engine::Bind(this, &SpawnBotsService::OnSpawnOurTeamButtonClicked)));
    _subscriptions.push_back(bus->Subscribe<HotKeyEvents::SpawnBotHotKeyPressedEvent>(
        Engine::Bind(this, &SpawnBotsService::OnSpawnBotHotKeyPressed)));
    _subscriptions.push_back(bus->Subscribe<HotKeyEvents::SpawnPlayerBotsHotKeyPressedEvent>(
        Engine::Bind(this, &SpawnBotsService::OnSpawnPlayerBotsHotKeyPressed)));
    _subscriptions.push_back(bus->Subscribe<BotDiedEvent>(Engine::Bind(this, &SpawnBotsService::OnBotDied)));
    _subscriptions.push_back(
        bus->Subscribe<SpawnBotRequestedEvent>(Engine::Bind(this, &SpawnBotsService::OnSpawnBotRequested)));
}

void SpawnBotsService::OnDestroy() {
    // The handlers and routines use this object, so the routines are stopped and the subscriptions
    // dropped here, before it goes away.
    ClearCurrentWaveSpawnBotCoroutines();
    StopCoroutine(_spawnWavesLoopCoroutine);
    StopCoroutine(_waveTimerCoroutine);
    StopCoroutine(_spawnPlyerTeamCoroutine);
    _subscriptions.clear();
}

// Returns nullptr when neither source has settings; the callers then place nothing.
const Data::GameSettings* SpawnBotsService::Settings() const {
    if (const Data::GameSettings* own = _gameSettings.TryGet()) {
        return own;
    }
    const LevelManagementService* level = _levelManagementService.TryGet();
    return level ? level->GameSettings().TryGet() : nullptr;
}

std::shared_ptr<Core::Services::Events::IEventBus> SpawnBotsService::LevelEventBus() const {
    const LevelManagementService* level = _levelManagementService.TryGet();
    return level ? level->EventBus() : nullptr;
}

void SpawnBotsService::StartLevelWavesLoop(const Data::WavesCollection& wavesCollection) {
    // The timer and the spawn routines were started as coroutines of their own, so each is stopped
    // by its own handle. On the first call the handles are still empty, and StopCoroutine has to
    // accept that. _spawnedBots is not cleared: living bots from an earlier loop still hold back
    // the win.
    StopCoroutine(_spawnWavesLoopCoroutine);
    StopCoroutine(_waveTimerCoroutine);
    ClearCurrentWaveSpawnBotCoroutines();
    _wavesCollection = wavesCollection;
    _currentWaveIndex = 0;
    _levelCompleted = false;
    _allWavesCompleted = false;
    // Comes last because the loop runs at once up to its first wait and already reads the
    // collection stored above.
    _spawnWavesLoopCoroutine = StartCoroutine(LevelWavesLoop());
}

Engine::Routine SpawnBotsService::LevelWavesLoop() {
    _allWavesCompleted = false;
    _currentWaveIndex = 0;
    while (true) {
        // Stands before the end test so that the last wave's unfinished spawn routines are stopped
        // too. Otherwise bots could still appear after the win check.
        ClearCurrentWaveSpawnBotCoroutines();
        if (!_wavesCollection.ContainsWaveSettings(_currentWaveIndex)) {
            break;
        }
        // A copy: the collection may be replaced while this wave runs.
        const Data::WaveSettings wave = _wavesCollection.GetWaveSettings(_currentWaveIndex);
        // A skipped wave still uses up its index: if wave 1 of 0, 1, 2 is empty, the start events
        // carry 0 and then 2.
        if (wave.WaveItemSettings().empty()) {
            ++_currentWaveIndex;
            continue;
        }
        PublishWaveStarted(wave);
        for (const Data::WaveItemSettings& item : wave.WaveItemSettings()) {
            // The index is passed by value, so bots are reported with the wave they belong to and
            // not with whatever _currentWaveIndex holds later.
            _currentWaveSpawnBotCoroutines.push_back(StartCoroutine(SpawnBotInWaveCoroutine(item, _currentWaveIndex)));
        }
        _waveTimerCoroutine =
            StartCoroutine(UpdateWaveTimerCoroutine(Engine::Time::timeAsDouble(), wave.WaveDurationInSeconds()));
        // Only the timer ends a wave. Killing all its bots early does not bring the next wave
        // forward, and bots still alive do not delay it.
        co_await _waveTimerCoroutine;
        ++_currentWaveIndex;
    }
    co_await Engine::WaitForNextFrame{};
    // The flag has to be set before the check, which returns at once without it. If all bots died
    // during the last wave, no further death would trigger a check, so this call is what wins the
    // level. An empty collection also ends up here, one frame after the start.
    _allWavesCompleted = true;
    CheckLevelCompleted();
}

void SpawnBotsService::PublishWaveStarted(const Data::WaveSettings& wave) {
    if (const auto bus = LevelEventBus()) {
        bus->Publish(WaveStartedEvent(wave.WaveType(), _wavesCollection.WaveTitleDuration(), _currentWaveIndex,
                                      _wavesCollection.WavesCount()));
    }
}

Engine::Routine SpawnBotsService::UpdateWaveTimerCoroutine(double currentWaveStartTime, float waveDuration) {
    while (true) {
        const float timeLeft = TimeLeft(currentWaveStartTime, waveDuration);
        // Published before the end test, so listeners also get the final 0. A duration of zero or
        // less publishes a single 0 and ends without waiting a frame.
        if (const auto bus = LevelEventBus()) {
            bus->Publish(WaveTimerUpdatedEvent(timeLeft));
        }
        if (timeLeft <= 0.0f) {
            co_return;
        }
        co_await Engine::WaitForNextFrame{};
    }
}

// The item is taken by value because a coroutine keeps only a reference to a reference parameter,
// and this routine runs on across waits after the caller has moved on.
Engine::Routine SpawnBotsService::SpawnBotInWaveCoroutine(Data::WaveItemSettings waveItemSettings, int waveIndex) {
    if (!waveItemSettings.BotPrefab()) {
        Engine::Log::Warning("SpawnBotsService: wave " + std::to_string(waveIndex) +
                             " has an item without a bot template; it is skipped");
        co_return;
    }
    for (int i = 0; i < waveItemSettings.MaxBotCountToSpawn(); ++i) {
        // The delay comes before each bot, the first included. With a delay of 2 s and a count of
        // 3, bots are due at about 2, 4 and 6 s; in a wave of 5 s the third is never placed.
        co_await Engine::WaitForSeconds{waveItemSettings.SpawnDelay()};
        const auto spawn = GetRandomSpawnPosition();
        const auto destination = GetRandomMoveDestinationPosition();
        // A missing area uses up this attempt: the loop moves on to the next count, so the wave
        // ends up with fewer bots rather than placing them later.
        if (!spawn || !destination) {
            continue;
        }
        ABot* bot = SpawnBotAndMoveToPosition(*spawn, waveItemSettings.BotPrefab(), *destination);
        // Tracked before the event is raised, so that its handlers already find the bot in
        // SpawnedBots.
        Track(bot);
        if (bot) {
            WaveBotSpawned.Invoke(*bot, waveIndex);
        }
    }
}

void SpawnBotsService::ClearCurrentWaveSpawnBotCoroutines() {
    // The list also holds handles of routines that have already finished, so StopCoroutine is
    // called on those as well.
    for (const Engine::Coroutine& routine : _currentWaveSpawnBotCoroutines) {
        StopCoroutine(routine);
    }
    _currentWaveSpawnBotCoroutines.clear();
}

// Accepts nullptr so that callers can pass on the result of a spawn unchecked.
void SpawnBotsService::Track(ABot* bot) {
    if (bot) {
        _spawnedBots.emplace_back(bot);
    }
}

void SpawnBotsService::CheckLevelCompleted() {
    if (!_allWavesCompleted || _levelCompleted) {
        return;
    }
    // One living bot is enough to hold back the win. A reference to a destroyed bot tests false
    // and counts as dead, so entries never need to be removed.
    for (const Engine::Ref<ABot>& bot : _spawnedBots) {
        if (bot && bot->IsAlive()) {
            return;
        }
    }
    // Set even when the level has already ended, so that a failed level is never won later.
    _levelCompleted = true;
    LevelManagementService* level = _levelManagementService.TryGet();
    // _levelCompleted is already true here, so a bot death handled during WinLevel returns at the
    // top and cannot declare the win again.
    if (level && level->LevelState() == Data::LevelState::InProgress) {
        level->WinLevel();
    }
}

std::optional<Engine::Vector3> SpawnBotsService::GetRandomSpawnPosition() const {
    std::vector<const Engine::BoxCollider*> areas;
    for (const Engine::Ref<Engine::BoxCollider>& area : _spawnAreas) {
        if (const Engine::BoxCollider* present = area.TryGet()) {
            areas.push_back(present);
        }
    }
    // Absent areas are left out before the draw, so the choice is made among the present ones
    // only. An area's size plays no part in the choice.
    if (areas.size() < _spawnAreas.size()) {
        Engine::Log::Warning("SpawnBotsService: an absent spawn area is skipped");
    }
    if (areas.empty()) {
        Engine::Log::Warning("SpawnBotsService: no spawn area; the bot is not spawned");
        return std::nullopt;
    }
    // The result is used as an index unchecked, which relies on the integer Range leaving out its
    // upper end: three areas give 0, 1 or 2.
    const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(areas.size()));
    return RandomPointOf(*areas[static_cast<std::size_t>(index)]);
}

std::optional<Engine::Vector3> SpawnBotsService::GetRandomMoveDestinationPosition() const {
    const Engine::BoxCollider* area = _moveDestinationArea.TryGet();
    if (!area) {
        Engine::Log::Warning("SpawnBotsService: no destination area; the bot is not spawned");
        return std::nullopt;
    }
    return RandomPointOf(*area);
}

// Does not track the bot. Callers whose bot counts as an enemy pass the result to Track; the
// player's team does not, and so never holds back the win.
SpawnBotsService::ABot* SpawnBotsService::SpawnBot(Engine::Vector3 position, const BotPrefab& botPrefab) {
    if (!botPrefab) {
        Engine::Log::Warning("SpawnBotsService: a bot without a template is not spawned");
        return nullptr;
    }
    Engine::Transform* parent = _botsContainer.TryGet();
    const LevelManagementService* level = _levelManagementService.TryGet();
    // No level service and no container both lead to a plain Instantiate, without injection.
    const auto resolver = level ? level->Container() : nullptr;
    ABot* bot = resolver ? resolver->Instantiate(botPrefab, position, Engine::Quaternion::identity(), parent)
                         : Engine::Instantiate(botPrefab, position, Engine::Quaternion::identity(), parent);
    // The live copy carries the template's spawn effect, so the effect follows the bot.
    if (bot->HasSpawnEffectPrefab()) {
        Engine::Instantiate(bot->SpawnEffectPrefab().Get(), position + Engine::Vector3::up() * SpawnEffectHeight,
                            Engine::Quaternion::identity(), parent);
    }
    bot->Initialize(_botsBulletsContainer.TryGet());
    return bot;
}

SpawnBotsService::ABot* SpawnBotsService::SpawnBotAndMoveToPosition(Engine::Vector3 position,
                                                                    const BotPrefab& botPrefab,
                                                                    Engine::Vector3 moveToPosition) {
    ABot* bot = SpawnBot(position, botPrefab);
    // A dynamic_cast of nullptr gives nullptr, so a failed spawn and a bot of another kind both
    // skip the order and are returned as they are.
    auto* battleBot = dynamic_cast<ABattleBot*>(bot);
    if (battleBot && battleBot->HasCommandReceiver()) {
        battleBot->CommandReceiver()->MoveTo(moveToPosition,
                                             Bots::BotCommandsComponents::BotCommandType::GlobalTargetCommand);
    }
    return bot;
}

void SpawnBotsService::OnSpawnBotRequested(SpawnBotRequestedEvent& event) {
    Track(SpawnBot(event.SpawnPosition(), event.BotPrefab()));
}

void SpawnBotsService::OnBotDied(BotDiedEvent&) {
    // The event's bot is not looked at; the whole list is checked again. The dying bot must
    // therefore already report itself as not alive when the event arrives, or its death counts
    // only at the next check.
    CheckLevelCompleted();
}

void SpawnBotsService::OnSpawnOurTeamButtonClicked(SpawnOurTeamButtonClickedEvent&) {
    StartPlayerTeamSpawn();
}

void SpawnBotsService::OnSpawnPlayerBotsHotKeyPressed(HotKeyEvents::SpawnPlayerBotsHotKeyPressedEvent&) {
    StartPlayerTeamSpawn();
}

void SpawnBotsService::StartPlayerTeamSpawn() {
    // A team routine still running goes on: two requests place the team twice.
    if (_playerTeamSpawnArea) {
        _spawnPlyerTeamCoroutine = StartCoroutine(SpawnPlyerTeam());
    }
}

Engine::Routine SpawnBotsService::SpawnPlyerTeam() {
    const Data::GameSettings* settings = Settings();
    if (!settings) {
        co_return;
    }
    // A copy: the settings asset may be released while the routine waits.
    const std::vector<Data::PlayerTeamSettings> team = settings->PlayerTeamSettings();
    for (const Data::PlayerTeamSettings& entry : team) {
        if (!entry.BotPrefab()) {
            Engine::Log::Warning("SpawnBotsService: a player-team entry without a bot template is skipped");
            continue;
        }
        for (int i = 0; i < entry.Count(); ++i) {
            // Looked up again for every bot, since the area may have been destroyed during the
            // wait. The rest of the team is then dropped.
            const Engine::BoxCollider* area = _playerTeamSpawnArea.TryGet();
            if (!area) {
                co_return;
            }
            SpawnBot(RandomPointOf(*area), entry.BotPrefab());
            co_await Engine::WaitForSeconds{PlayerTeamSpawnInterval};
        }
    }
}

void SpawnBotsService::OnSpawnBotHotKeyPressed(HotKeyEvents::SpawnBotHotKeyPressedEvent& event) {
    const Data::GameSettings* settings = Settings();
    if (!settings) {
        return;
    }
    const auto& bots = settings->BotPrefabsForDebug();
    const int index = event.BotIndex();
    // The size is cast to int so that the comparison is signed. With four templates, 0 to 3 pass
    // and anything else is ignored.
    if (index < 0 || index >= static_cast<int>(bots.size())) {
        return;
    }
    const auto spawn = GetRandomSpawnPosition();
    const auto destination = GetRandomMoveDestinationPosition();
    if (spawn && destination) {
        // Tracked like a wave's bot, so it has to die before the level can be won.
        Track(SpawnBotAndMoveToPosition(*spawn, bots[static_cast<std::size_t>(index)], *destination));
    }
}

} // namespace Features::GameLevel::Services
