// Destroying many objects at once, as at the end of a battle: the cost per object should not
// grow with the number of objects alive. The objects stand apart, as bots on a battlefield.
#include <benchmark/benchmark.h>

#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Platform/AllocationCount.h"

#include <cstdint>
#include <vector>

namespace {

class Walker final : public Engine::Behaviour {
public:
    void Update() override { step += 1.0f; }
    float step = 0.0f;
};

// Every iteration needs a fresh population, because the previous one was destroyed. Building it
// happens with the timer paused, so only the Destroy calls and the frame after them are timed.
void BM_DestroyManyObjectsInOneFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    std::vector<Engine::GameObject*> objects;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // These pointers refer to objects the previous iteration destroyed, so they must go before
        // the list is refilled.
        objects.clear();
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::GameObject::Create("Bot");
            // Rows of 100, two units apart: object 250 lands at x = 100, z = 4.
            object->transform().SetPosition({static_cast<float>(i % 100) * 2.0f, 0, static_cast<float>(i / 100) * 2.0f});
            object->AddComponent<Walker>();
            object->AddComponent<Engine::SphereCollider>();
            // The child is not added to the list, so Destroy is called on its parent alone.
            Engine::GameObject::Create("Body", &object->transform())->AddComponent<Walker>();
            objects.push_back(object);
        }
        driver.Step(2);
        state.ResumeTiming();
        const auto before = Engine::AllocationCount();
        for (Engine::GameObject* object : objects) {
            Engine::Object::Destroy(object);
        }
        // Inside the timed part, so work the frame does for the destroyed objects counts too.
        driver.Step(1);
        allocations += Engine::AllocationCount() - before;
    }
    // Divides by listed objects, not by children: 500 objects over 10 iterations divide by 5,000,
    // and each share covers a parent with its child.
    state.counters["allocs_per_object"] =
        static_cast<double>(allocations) / (static_cast<double>(count) * static_cast<double>(state.iterations()));
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_DestroyManyObjectsInOneFrame)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond);
