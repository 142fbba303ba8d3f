// One battle frame with 40 towers of one attack mode against a field of 2,000 bots: cooldowns,
// bursts and salvos, projectile flight (bullets, shells, chains, beams), their contacts with the
// bots' colliders and the hits. The bots are minimal battle objects (a collider, a slow sideways
// sway, health that never runs out) so that the field and the targets stay the same from frame
// to frame and the numbers measure the towers' side. Projectiles carry no particle templates:
// particles are the render system's cost, not the modes'.
#include "engine/Platform/AllocationCount.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bullets/BulletClasses.h"
#include "Features/Bullets/Components/AArtilleryShell.h"
#include "Features/Bullets/Components/ElectricChain.h"
#include "Features/Bullets/Components/LaserBeam.h"
#include "Features/Bullets/Components/StraightBullet.h"
#include "Features/Towers/Components/AttackComponents/ArtilleryTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/ElectricTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/LaserTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Prefab.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Features::Bullets::Components::AArtilleryShell;
using Features::Bullets::Components::ArtilleryShell;
using Features::Bullets::Components::ElectricChain;
using Features::Bullets::Components::LaserBeam;
using Features::Bullets::Components::StraightBullet;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;
using namespace Features::Towers::Components;
using AttackComponents::ArtilleryModeSettings;
using AttackComponents::ArtilleryTowerAttackComponent;
using AttackComponents::ElectricModeSettings;
using AttackComponents::ElectricTowerAttackComponent;
using AttackComponents::LaserModeSettings;
using AttackComponents::LaserTowerAttackComponent;
using AttackComponents::StraightBulletModeSettings;
using AttackComponents::StraightBulletTowerAttackComponent;
using AttackComponents::TowerShotCounters;
using FindEnemyComponents::CollisionTowerFindEnemyComponent;

// The layout in RunTowersAgainstBots has room for 40 towers: two rows of 20. A larger count would
// put tower 40 on the same spot as tower 20.
constexpr int kTowers = 40;
constexpr int kBots = 2'000;
// From 6 units in front of the field this covers the bot rows at z = 0, 2 and 4, and the one at z
// = 6 just for a bot straight ahead. From 8 units behind it, the rows at z = 78, 76 and 74.
constexpr float kTowerRange = 12.0f;

// Hits leave no lasting mark on the fight: effects are dropped, HasEffect denies them all, and
// damage is added up without touching IsAlive. A target is therefore never lost to death, however
// long the run.
class SwayingBot final : public ABattleObject {
  public:
    // Centre of the sway. Update rewrites the position from it, so moving a bot for good means
    // changing this, not its transform. MakeTower measures range from it too.
    Engine::Vector3 home;
    float phase = 0.0f;

    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return true; }
    void TakeDamage(float damage) override { damageTaken += damage; }
    void AddEffect(DamageEffect) override {}
    bool HasEffect(const std::string&) const override { return false; }
    // The offset comes from absolute time and is not accumulated, so a bot stays within 1 unit of
    // home on x and cannot drift. Neighbours in a row stand 2 units apart with phases 0.37 apart,
    // so their offsets differ by less than 0.4 and their 0.4-radius colliders never meet.
    void Update() override {
        const float offset = std::sin(Engine::Time::time() + phase);
        transform().SetPosition(home + Engine::Vector3{offset, 0.0f, 0.0f});
    }

  private:
    float damageTaken = 0.0f;
};

// The content comes from `text`; `file` only names it. Classes are registered before parsing so
// that the component types named in the JSON are known. Every call registers them again, so both
// registrations have to stand repetition.
Engine::Prefab* ReadPrefab(const std::string& file, const std::string& text) {
    Engine::RegisterEngineClasses();
    Features::Bullets::RegisterBulletClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::CreateObject<Engine::Prefab>(file, tree);
}

std::vector<SwayingBot*> MakeBotField() {
    std::vector<SwayingBot*> bots;
    constexpr int kColumns = 50;
    for (int i = 0; i < kBots; ++i) {
        auto* object = Engine::GameObject::Create("Bot");
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        auto* bot = object->AddComponent<SwayingBot>();
        bot->SetTeam(Team::BotTeam_1);
        // Bot 123 is in column 23, row 2, so its home is x = -4, z = 4. The whole field spans x
        // from -50 to 48 and z from 0 to 78.
        bot->home = {static_cast<float>(i % kColumns) * 2.0f - 50.0f, 0.0f, static_cast<float>(i / kColumns) * 2.0f};
        bot->phase = static_cast<float>(i) * 0.37f;
        object->transform().SetPosition(bot->home);
        bots.push_back(bot);
    }
    return bots;
}

// Builds a tower from two objects: a base that holds the Tower, its stats, its finder and two
// child containers, and a separate object with the attack under test. The base must be assembled
// before SetTower hands it the second object; targets are reported last.
template <typename Attack, typename Mode>
void MakeTower(Engine::Vector3 position, const Mode& mode, BulletsContainer& bullets,
               const std::vector<SwayingBot*>& bots) {
    auto* base = Engine::GameObject::Create("TowerBase");
    base->transform().SetPosition(position);
    auto* tower = base->AddComponent<Tower>();
    Tower::Parts parts;
    parts.towerContainer = &Engine::GameObject::Create("TowerContainer", &base->transform())->transform();
    parts.ingredientsContainer = &Engine::GameObject::Create("Ingredients", &base->transform())->transform();
    parts.statsComponent = base->AddComponent<TowerStatsComponent>();
    auto* finder = base->AddComponent<CollisionTowerFindEnemyComponent>();
    parts.findEnemyComponent = finder;
    tower->Assemble(parts);

    auto* object = Engine::GameObject::Create("Tower");
    // The mode is set before SetTower, so the attack already has its settings when the tower
    // receives it.
    object->AddComponent<Attack>()->SetDefaultMode(mode);
    tower->SetTower(object->AddComponent<DefaultTowerComponent>(), &bullets, "bench", 1);
    // What the range trigger would report: the bots around the tower.
    for (SwayingBot* bot : bots) {
        // Home is used, not the swaying position, so the starting targets are the same in each
        // run. The limit is inclusive: for the tower at (-48, -6), bot 151 at (-48, 6) is exactly
        // 12 away and counts, while bot 201 at z = 8 does not.
        if (Engine::Vector3::Distance(bot->home, position) <= kTowerRange) {
            finder->OnAttackTriggerEnterTarget(*bot);
        }
    }
}

// Counts the projectiles of the mode that stand in each frame (bullets and shells in flight,
// chains and beams standing).
template <typename Projectile, typename Attack, typename Mode>
void RunTowersAgainstBots(benchmark::State& state, const Mode& mode) {
    Engine::HeadlessDriver driver;
    auto* bullets = Engine::GameObject::Create("BulletsContainer")->AddComponent<BulletsContainer>();
    const std::vector<SwayingBot*> bots = MakeBotField();
    for (int i = 0; i < kTowers; ++i) {
        // Tower 27 gets column 7 of the back row: x = -13, z = 86.
        const float x = static_cast<float>(i % 20) * 5.0f - 48.0f;
        const float z = i < 20 ? -6.0f : 86.0f;
        MakeTower<Attack>({x, 0.0f, z}, mode, *bullets, bots);
    }
    // Must outlast the longest cooldown set below, the laser's 2 s, and must end before the
    // counters are read, so that warm-up shots stay out of the rates.
    driver.RunForSeconds(3.0); // past the first cooldowns, with a steady stream of projectiles

    const TowerShotCounters::Snapshot before = TowerShotCounters::Current().Counts();
    const double timeBefore = Engine::Time::time();
    std::uint64_t allocations = 0;
    double standing = 0.0;
    for (auto _ : state) {
        const auto allocationsBefore = Engine::AllocationCount();
        driver.Step(1);
        // Read right after the step, so that whatever the projectile search below allocates is not
        // charged to the frame.
        allocations += Engine::AllocationCount() - allocationsBefore;
        // The search through the runtime's objects is bookkeeping, so it is kept off the clock.
        state.PauseTiming();
        standing += static_cast<double>(Engine::Runtime::Instance().FindObjectsOfType<Projectile>().size());
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    const TowerShotCounters::Snapshot counted = TowerShotCounters::Current().Counts() - before;
    // Game time, not wall time: the shot and hit rates describe the battle and do not depend on
    // how fast the machine runs it.
    const double seconds = Engine::Time::time() - timeBefore;
    state.counters["in_flight_per_frame"] = standing / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["shots_per_game_s"] = seconds > 0.0 ? static_cast<double>(counted.shots) / seconds : 0.0;
    state.counters["hits_per_game_s"] = seconds > 0.0 ? static_cast<double>(counted.hits) / seconds : 0.0;
}

void BM_StraightBulletTowersAgainstBots(benchmark::State& state) {
    StraightBulletModeSettings::Values values;
    values.bulletPrefab = Engine::PrefabRef<StraightBullet>(ReadPrefab("Bench/Bullet.prefab.json", R"({"root": {
        "name": "Bullet", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.15}},
        {"type": "StraightBullet"}]}})"));
    values.rowsPerBurst = 2;
    RunTowersAgainstBots<StraightBullet, StraightBulletTowerAttackComponent>(state, StraightBulletModeSettings(values));
}

void BM_ElectricTowersAgainstBots(benchmark::State& state) {
    ElectricModeSettings::Values values;
    values.electricChainPrefab = Engine::PrefabRef<ElectricChain>(ReadPrefab(
        "Bench/Chain.prefab.json", R"({"root": {"name": "Chain", "components": [{"type": "ElectricChain"}]}})"));
    values.attackCooldown = 1.0f;
    RunTowersAgainstBots<ElectricChain, ElectricTowerAttackComponent>(state, ElectricModeSettings(values));
}

void BM_LaserTowersAgainstBots(benchmark::State& state) {
    LaserModeSettings::Values values;
    // Both references find their component through the object's name, "Beam", so renaming the root
    // means changing them as well.
    values.laserBeamPrefab = Engine::PrefabRef<LaserBeam>(ReadPrefab("Bench/Beam.prefab.json", R"({"root": {
        "name": "Beam", "components": [{"type": "LineRenderer"}, {"type": "BoxCollider"},
        {"type": "LaserBeam", "fields": {"_lineRenderer": {"object": "Beam"}, "_collider": {"object": "Beam"}}}]}})"));
    values.attackCooldown = 2.0f;
    RunTowersAgainstBots<LaserBeam, LaserTowerAttackComponent>(state, LaserModeSettings(values));
}

void BM_ArtilleryTowersAgainstBots(benchmark::State& state) {
    ArtilleryModeSettings::Values values;
    // The visual is a child, addressed by its path from the root, "Shell/Body"; the path has to
    // follow any change of either name.
    values.shellPrefab = Engine::PrefabRef<ArtilleryShell>(ReadPrefab("Bench/Shell.prefab.json", R"({"root": {
        "name": "Shell", "components": [{"type": "ArtilleryShell", "fields": {"_visualTransform": {"object": "Shell/Body"}}}],
        "children": [{"name": "Body"}]}})"));
    values.attackCooldown = 1.0f;
    values.shellsPerSalvo = 2;
    values.missRadius = 2.0f;
    // The prefab carries ArtilleryShell but standing shells are searched for as AArtilleryShell,
    // so the count relies on the search matching derived types.
    RunTowersAgainstBots<AArtilleryShell, ArtilleryTowerAttackComponent>(state, ArtilleryModeSettings(values));
}

} // namespace

// No iteration count is fixed, so the library picks one and may call the function several times,
// each time rebuilding the field and repeating the untimed warm-up. The reported time is for a
// frame of all 40 towers, not for one tower.
BENCHMARK(BM_StraightBulletTowersAgainstBots)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ElectricTowersAgainstBots)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LaserTowersAgainstBots)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ArtilleryTowersAgainstBots)->Unit(benchmark::kNanosecond);
