// Two armies of battle bots walking at each other across a plane while their finders look for
// enemies, one frame per iteration. The plane grows with the armies (200 x 200 for 2,000 bots a
// side), so the density, and with it the work per bot, stays the same: the time per bot per
// frame should hold steady as the count grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "engine/Platform/AllocationCount.h"
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bots/FindTargetComponents/CollisionFindTargetComponent.h"
#include "Features/Bots/FindTargetComponents/RangeFindTargetComponent.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"
#include "Features/Bots/RotationComponents/BotRotationComponent.h"
#include "Features/Bots/VisualComponents/SpriteAnimationComponent.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace {

using namespace Features::Bots;
using Shared::Team;

constexpr float kSideFor2000 = 200.0f;
constexpr float kAttackRadius = 1.5f;
constexpr float kAngerRadius = 4.0f;

enum class Finder { Range, Collision };

Core::Components::Collisions::CollisionHandleComponent* TriggerVolume(Engine::Transform& parent, const char* name,
                                                                     float radius) {
    auto* volume = Engine::GameObject::Create(name, &parent);
    auto* trigger = volume->AddComponent<Engine::SphereCollider>();
    trigger->SetRadius(radius);
    trigger->SetIsTrigger(true);
    return volume->AddComponent<Core::Components::Collisions::CollisionHandleComponent>();
}

void MakeBot(Team team, Engine::Vector3 position, Engine::Vector3 destination, Finder kind) {
    auto* object = Engine::GameObject::Create("Bot");
    object->transform().SetPosition(position);
    auto* bot = object->AddComponent<MainComponents::DefaultMeleeBot>();
    bot->SetTeam(team);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
    auto* stats = object->AddComponent<BotStatsComponents::DefaultBotStatsComponent>();
    auto* receiver = object->AddComponent<BotCommandsComponents::BotCommandReceiver>();
    auto* movement = object->AddComponent<MovementComponents::SimpleMoveComponent>();
    auto* effects = object->AddComponent<EffectComponents::BotEffectComponent>();
    auto* visual = Engine::GameObject::Create("Visual", &object->transform());
    visual->AddComponent<Engine::SpriteRenderer>();
    auto* rotation = object->AddComponent<RotationComponents::BotRotationComponent>();
    rotation->SetRotationObject(&visual->transform());
    object->AddComponent<VisualComponents::SpriteAnimationComponent>();
    if (kind == Finder::Range) {
        auto* finder = object->AddComponent<FindTargetComponents::RangeFindTargetComponent>();
        finder->SetCheckRadius(kAttackRadius);
        bot->SetFindTargetComponent(finder);
    } else {
        auto* finder = object->AddComponent<FindTargetComponents::CollisionFindTargetComponent>();
        finder->SetCollisionHandles(TriggerVolume(object->transform(), "Attack", kAttackRadius),
                                    TriggerVolume(object->transform(), "Anger", kAngerRadius));
        bot->SetFindTargetComponent(finder);
    }
    bot->SetBotStatsComponent(stats);
    bot->SetCommandReceiver(receiver);
    bot->SetMovementComponent(movement);
    bot->SetEffectManager(effects);
    bot->SetRotationComponent(rotation);
    bot->Initialize(nullptr);
    receiver->MoveTo(destination, BotCommandsComponents::BotCommandType::GlobalTargetCommand);
}

void RunArmies(benchmark::State& state, Finder kind) {
    const auto perSide = static_cast<int>(state.range(0));
    const float side = kSideFor2000 * std::sqrt(static_cast<float>(perSide) / 2000.0f);
    Engine::HeadlessDriver driver;
    Engine::Random::InitState(7);
    for (int i = 0; i < perSide; ++i) {
        // Each army starts on its own half and heads for the far edge of the other one.
        const float x = Engine::Random::Range(0.0f, side);
        MakeBot(Team::BotTeam_1, {x, 0.0f, Engine::Random::Range(0.0f, side / 2.0f)}, {x, 0.0f, side * 2.0f}, kind);
        MakeBot(Team::PlayerTeam, {x, 0.0f, Engine::Random::Range(side / 2.0f, side)}, {x, 0.0f, -side}, kind);
    }
    driver.Step(60); // starts, first contacts and the idle delay: every bot is on its way
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        driver.Step(1);
    }
    const auto allocations = Engine::AllocationCount() - before;
    const double botFrames = 2.0 * static_cast<double>(perSide) * static_cast<double>(state.iterations());
    state.counters["ns_per_bot"] = benchmark::Counter(botFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_BotsWalkingWithRangeFinders(benchmark::State& state) { RunArmies(state, Finder::Range); }
void BM_BotsWalkingWithTriggerFinders(benchmark::State& state) { RunArmies(state, Finder::Collision); }

} // namespace

// Bots per side: 2,000 a side is the game's worst case; the smaller counts show the growth.
BENCHMARK(BM_BotsWalkingWithRangeFinders)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotsWalkingWithTriggerFinders)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
