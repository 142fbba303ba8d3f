// Physics steps and overlap queries over many moving sphere triggers on a ground plane (the
// field is described in shared/SphereField.h): a flat ns_per_collider means a cost linear in
// the number of colliders.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Platform/AllocationCount.h"
#include "shared/SphereField.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Runtime/Runtime.h"

namespace {

using Bench::SphereField;

Engine::PhysicsWorld& World() { return Engine::Runtime::Instance().System<Engine::PhysicsWorld>(); }

void Step(SphereField& field) {
    field.Move();
    World().Step(Engine::FramePhase::FixedStep);
}

void Report(benchmark::State& state, std::size_t colliders, std::uint64_t allocations) {
    const auto steps = static_cast<double>(state.iterations());
    state.counters["ns_per_collider"] = benchmark::Counter(static_cast<double>(colliders) * steps,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    state.counters["contacts"] = static_cast<double>(World().contactCount());
}

// One physics step: sync the moved spheres, find the contacts, dispatch the messages.
void BM_PhysicsStepMovingTriggers(benchmark::State& state) {
    Engine::HeadlessDriver driver;
    SphereField field(static_cast<int>(state.range(0)));
    for (int i = 0; i < 300; ++i) { // past the growth of the grid and the contact buffers
        Step(field);
    }
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        Step(field);
    }
    Report(state, field.size(), Engine::AllocationCount() - before);
}

// A step, then one radius-8 overlap query per ten spheres into a fixed buffer. With
// resyncEachQuery the queries run with the default automatic syncing, as game code calls them;
// otherwise the step's sync serves them all.
void RunQueries(benchmark::State& state, bool resyncEachQuery) {
    Engine::HeadlessDriver driver;
    SphereField field(static_cast<int>(state.range(0)));
    Engine::Physics::SetAutoSyncTransforms(resyncEachQuery);
    std::array<Engine::Collider*, 64> buffer{};
    auto run = [&] {
        Step(field);
        int found = 0;
        for (std::size_t i = 0; i < field.size(); i += 10) {
            found += Engine::Physics::OverlapSphereNonAlloc(field.PositionOf(i), 8.0f, buffer);
        }
        benchmark::DoNotOptimize(found);
    };
    for (int i = 0; i < 300; ++i) {
        run();
    }
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        run();
    }
    Report(state, field.size(), Engine::AllocationCount() - before);
}

void BM_PhysicsStepAndQueries(benchmark::State& state) { RunQueries(state, false); }
void BM_PhysicsStepAndAutoSyncedQueries(benchmark::State& state) { RunQueries(state, true); }

} // namespace

BENCHMARK(BM_PhysicsStepMovingTriggers)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAndQueries)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAndAutoSyncedQueries)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
