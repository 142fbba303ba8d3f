// Physics steps and overlap queries over many moving sphere triggers on a ground plane.
//
// The spheres (radius 1 to 8) wander over a square of the X-Z plane that grows with their
// number, so that the density stays that of 2,000 spheres on 200 x 200: every sphere has about
// the same number of neighbours at every size, and a cost that grows linearly with the number
// of colliders shows as a flat ns_per_collider. The ground is one big solid box under them all.
// Every sphere carries a receiver, so the messages of each step are dispatched too.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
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

class ContactCounter final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider&) override { ++enters; }
    void OnTriggerExit(Engine::Collider&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

struct Wanderer {
    Engine::Transform* transform;
    Engine::Vector3 velocity; // units per step
};

class Field {
public:
    explicit Field(int count) : _side(200.0f * std::sqrt(static_cast<float>(count) / 2000.0f)) {
        Engine::Random::InitState(7);
        auto* ground = Engine::GameObject::Create("Ground");
        ground->transform().SetPosition({_side * 0.5f, -0.5f, _side * 0.5f});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({_side, 1.0f, _side});
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::GameObject::Create("Sphere");
            object->transform().SetPosition({Engine::Random::Range(0.0f, _side), 0.0f, Engine::Random::Range(0.0f, _side)});
            auto* sphere = object->AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(Engine::Random::Range(1.0f, 8.0f));
            sphere->SetIsTrigger(true);
            object->AddComponent<ContactCounter>();
            const float angle = Engine::Random::Range(0.0f, 6.2831853f);
            const float speed = Engine::Random::Range(0.02f, 0.2f);
            _wanderers.push_back({&object->transform(), {std::cos(angle) * speed, 0.0f, std::sin(angle) * speed}});
        }
    }

    /// Moves every sphere by writing its position, bouncing off the square's edges.
    void Move() {
        for (Wanderer& w : _wanderers) {
            Engine::Vector3 p = w.transform->position() + w.velocity;
            if (p.x < 0.0f || p.x > _side) {
                w.velocity.x = -w.velocity.x;
            }
            if (p.z < 0.0f || p.z > _side) {
                w.velocity.z = -w.velocity.z;
            }
            p = w.transform->position() + w.velocity;
            w.transform->SetPosition(p);
        }
    }

    Engine::Vector3 PositionOf(std::size_t i) const { return _wanderers[i].transform->position(); }
    std::size_t size() const { return _wanderers.size(); }

private:
    float _side;
    std::vector<Wanderer> _wanderers;
};

Engine::PhysicsWorld& World() { return Engine::Runtime::Instance().System<Engine::PhysicsWorld>(); }

void Step(Field& field) {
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
    Field field(static_cast<int>(state.range(0)));
    for (int i = 0; i < 300; ++i) { // past the growth of the grid and the contact buffers
        Step(field);
    }
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        Step(field);
    }
    Report(state, field.size(), Bench::AllocationCount() - before);
}

// A step, then one radius-8 overlap query per ten spheres into a fixed buffer. With
// resyncEachQuery the queries run with the default automatic syncing, as game code calls them;
// otherwise the step's sync serves them all.
void RunQueries(benchmark::State& state, bool resyncEachQuery) {
    Engine::HeadlessDriver driver;
    Field field(static_cast<int>(state.range(0)));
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
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        run();
    }
    Report(state, field.size(), Bench::AllocationCount() - before);
}

void BM_PhysicsStepAndQueries(benchmark::State& state) { RunQueries(state, false); }
void BM_PhysicsStepAndAutoSyncedQueries(benchmark::State& state) { RunQueries(state, true); }

} // namespace

BENCHMARK(BM_PhysicsStepMovingTriggers)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAndQueries)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAndAutoSyncedQueries)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
