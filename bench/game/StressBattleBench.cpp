// The stress battle: the game's own frame with shipped content only, at its worst.
//
// The bench-only level (assets/Bench/StressBattle.prefab.json, never offered to players) holds a
// main point, four spawn areas, a destination area around the main point and 40 tower
// placements in two rings. On them stand 40 shipped towers, ten of each attack mode, at their
// highest level and each with an ingredient at its highest level, on the shipped tower base
// with its real range trigger. The level's own bot spawner places shipped bots of every kind
// (one in ten of the player's team) that walk to the destination, fight, attack the main point
// and die; each dead bot is replaced at once, so the field always holds the asked-for number of
// live bots. Projectiles, chains, beams, shells, area effects, health bars, floating numbers and
// death puffs all come from the shipped templates.
//
// The field grows with the bot count (its areas and placements spread by the square root of
// count / 2,000), so the density, and with it the work per bot, stays that of 2,000 bots: a
// cost that grows linearly with the bots shows as a time per frame that grows four times from
// 2,000 to 8,000. The main point is given health enough never to fall.
//
// Each iteration is one frame (manual time: the frame's wall time, replacement spawns
// included), 240 frames after a warm-up of 20 s of game time. Counters: median and p95 frame
// in ms, bullets in flight (projectiles standing per frame), kills per game second, heap
// allocations per frame (the frame, then the spawns of the replacements apart) and the
// process's peak memory. The bench fails loudly when no tower fired or no bot died over the
// whole battle.
#include "engine/Platform/AllocationCount.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bullets/Components/AProjectile.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/Initialization/PhysicsLayers.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using Features::Bots::MainComponents::ABot;
using Features::GameLevel::Services::SpawnBotsService;
using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Tower;
using Features::Towers::Components::TowerPlacementComponent;
using Features::Towers::Components::AttackComponents::TowerShotCounters;
using Features::Towers::Ingredients::ATowerIngredient;

constexpr int kHighestTowerLevel = 3;
constexpr int kHighestIngredientLevel = 2;
constexpr std::array kTowers = {"StraightBulletTower", "ElectricTower", "LaserTower", "ArtilleryTower"};
constexpr std::array kIngredients = {"PowerCrystal", "FrostCrystal", "GuardianOrbs"};
constexpr std::array kEnemyBots = {"MeleeBot", "FastMeleeBot", "HeavyMeleeBot", "MeleeBotBig", "RangedBot", "BossBot"};
constexpr std::array kPlayerBots = {"PlayerMeleeBot", "PlayerRangedBot"};
constexpr int kPlayerBotEvery = 10;
constexpr double kWarmUpSeconds = 20.0; // the field fills, the first bots die and pools fill

Engine::Prefab& Load(const std::string& path) {
    Engine::Prefab* prefab = Engine::AssetDatabase::Load<Engine::Prefab>(path);
    if (!prefab) {
        std::fprintf(stderr, "StressBattle: the shipped template %s is missing\n", path.c_str());
        std::abort();
    }
    return *prefab;
}

/// Spreads the level's areas and placements so that the bots' density stays that of 2,000.
void FitFieldToBots(Engine::GameObject& level, int bots) {
    const float spread = std::sqrt(static_cast<float>(bots) / 2000.0f);
    for (const char* group : {"SpawnAreas", "TowerPlacements"}) {
        for (Engine::Transform* child : level.transform().Find(group)->children()) {
            child->SetLocalPosition(child->localPosition() * spread);
        }
    }
    for (auto* area : level.GetComponentsInChildren<Engine::BoxCollider>()) {
        const Engine::Vector3 size = area->size();
        area->SetSize({size.x * spread, size.y, size.z * spread});
    }
}

class StressBattle {
public:
    explicit StressBattle(int bots) : _botCount(bots) {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        Features::Initialization::ApplyPhysicsLayers(); // as the game's start-up does
        Engine::GameObject* level = Engine::Instantiate(Load("Bench/StressBattle.prefab.json"));
        FitFieldToBots(*level, bots);
        level->GetComponentInChildren<Features::MainPoints::MainPoint>()->Initialize(1e30f);
        _spawner = level->GetComponent<SpawnBotsService>();
        BuildTowers(*level);
        _bots.reserve(static_cast<std::size_t>(bots));
        for (int i = 0; i < bots; ++i) {
            _bots.push_back(SpawnNext());
        }
    }

    /// Replaces every bot that died since the last call; returns how many.
    int ReplaceTheDead() {
        int replaced = 0;
        for (Engine::Ref<ABot>& bot : _bots) {
            const ABot* live = bot.TryGet();
            if (!live || !live->IsAlive()) {
                bot = SpawnNext();
                ++replaced;
            }
        }
        return replaced;
    }

private:
    void BuildTowers(Engine::GameObject& level) {
        auto* bullets = level.transform().Find("BulletsContainer")->gameObject().GetComponent<BulletsContainer>();
        Engine::Transform* towers = level.transform().Find("Towers");
        const auto placements = level.GetComponentsInChildren<TowerPlacementComponent>();
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::string id = kTowers[i % kTowers.size()];
            auto* tower = Engine::Instantiate<Tower>(Load("Prefabs/Towers/TowerBase.prefab.json"), towers);
            tower->transform().SetPosition(placements[i]->transform().position());
            auto* component = Engine::Instantiate<ATowerComponent>(
                Load("Prefabs/Towers/" + id + "_" + std::to_string(kHighestTowerLevel) + ".prefab.json"), towers);
            tower->SetTower(component, bullets, id, kHighestTowerLevel);
            const std::string ingredient = kIngredients[i % kIngredients.size()];
            auto* placed = Engine::Instantiate<ATowerIngredient>(Load(
                "Prefabs/Ingredients/" + ingredient + "_" + std::to_string(kHighestIngredientLevel) + ".prefab.json"));
            tower->SetIngredient(placed, ingredient, kHighestIngredientLevel);
        }
    }

    Engine::Ref<ABot> SpawnNext() {
        const int kind = _spawned++;
        const bool player = kind % kPlayerBotEvery == kPlayerBotEvery - 1;
        const auto index = static_cast<std::size_t>(kind);
        const std::string name = player ? kPlayerBots[index / kPlayerBotEvery % kPlayerBots.size()]
                                        : kEnemyBots[index % kEnemyBots.size()];
        const auto prefab = Engine::PrefabRef<ABot>(&Load("Prefabs/Bots/" + name + ".prefab.json"));
        return _spawner->SpawnBotAndMoveToPosition(*_spawner->GetRandomSpawnPosition(), prefab,
                                                   *_spawner->GetRandomMoveDestinationPosition());
    }

    int _botCount;
    int _spawned = 0;
    SpawnBotsService* _spawner = nullptr;
    std::vector<Engine::Ref<ABot>> _bots;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void BM_StressBattle(benchmark::State& state) {
    Engine::HeadlessDriver driver;
    StressBattle battle(static_cast<int>(state.range(0)));
    const TowerShotCounters::Snapshot atStart = TowerShotCounters::Current().Counts();
    int killsInWarmUp = 0;
    while (Engine::Time::timeAsDouble() < kWarmUpSeconds) {
        driver.Step(1);
        killsInWarmUp += battle.ReplaceTheDead();
    }

    const TowerShotCounters::Snapshot before = TowerShotCounters::Current().Counts();
    const double gameTimeBefore = Engine::Time::timeAsDouble();
    std::vector<double> frameMs;
    std::uint64_t frameAllocations = 0;
    std::uint64_t spawnAllocations = 0;
    double inFlight = 0.0;
    int kills = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto allocationsAtStart = Engine::AllocationCount();
        driver.Step(1);
        const auto allocationsAfterFrame = Engine::AllocationCount();
        kills += battle.ReplaceTheDead();
        const auto allocationsAfterSpawns = Engine::AllocationCount();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frameMs.push_back(seconds * 1e3);
        frameAllocations += allocationsAfterFrame - allocationsAtStart;
        spawnAllocations += allocationsAfterSpawns - allocationsAfterFrame;
        inFlight += static_cast<double>(Engine::Runtime::Instance().FindObjectsOfType<Features::Bullets::Components::AProjectile>().size());
    }
    const TowerShotCounters::Snapshot counted = TowerShotCounters::Current().Counts() - before;
    const double gameSeconds = Engine::Time::timeAsDouble() - gameTimeBefore;
    // Over the whole battle, warm-up included: a short measured run may see no death.
    const TowerShotCounters::Snapshot all = TowerShotCounters::Current().Counts() - atStart;
    if (all.shots == 0 || kills + killsInWarmUp == 0) {
        state.SkipWithError("the stress battle is idle: no tower fired or no bot died");
        std::fprintf(stderr, "StressBattle(%lld): %lld shots, %d kills\n", static_cast<long long>(state.range(0)),
                     static_cast<long long>(all.shots), kills + killsInWarmUp);
        for (const std::string& line : driver.LogCapture().Texts(Engine::LogLevel::Error)) {
            std::fprintf(stderr, "  error: %s\n", line.c_str());
        }
        for (const std::string& line : driver.LogCapture().Texts(Engine::LogLevel::Warning)) {
            std::fprintf(stderr, "  warning: %s\n", line.c_str());
        }
        std::abort();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    state.counters["bullets_in_flight"] = inFlight / frames;
    state.counters["kills_per_s"] = gameSeconds > 0.0 ? static_cast<double>(kills) / gameSeconds : 0.0;
    state.counters["shots_per_s"] = gameSeconds > 0.0 ? static_cast<double>(counted.shots) / gameSeconds : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
    state.counters["spawn_allocs_per_frame"] = static_cast<double>(spawnAllocations) / frames;
    // The process's peak: run one bot count per process to read it for that count.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

// A fixed number of frames: the 20 s warm-up runs once per bot count.
BENCHMARK(BM_StressBattle)->Arg(500)->Arg(2'000)->Arg(8'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(240);
