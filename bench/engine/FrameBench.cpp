// One frame of the runtime with many behaviours and many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/Platform/AllocationCount.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"

namespace {

// The update is a single addition, so the measured time is mostly the engine's cost of reaching
// each behaviour.
class Spinner final : public Engine::Behaviour {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

class Waiter final : public Engine::Behaviour {
public:
    void Start() override { StartCoroutine(WaitForever()); }

private:
    // Never returns: after each wait it waits again, so every object keeps one routine pending for
    // the whole benchmark.
    Engine::Routine WaitForever() {
        while (true) {
            co_await Engine::WaitForSeconds(1000.0f);
        }
    }
};

// Fills the runtime with count objects carrying one T each, then times single frames. Creation and
// the first three frames stay outside the timed loop.
template <typename T>
void RunFrames(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject::Create("Object")->AddComponent<T>();
    }
    driver.Step(3); // Start, first waits, compaction: past the warm-up allocations
    // Read after the warm-up, so the difference taken after the loop holds only allocations made
    // while it ran.
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        driver.Step(1);
    }
    const auto allocations = Engine::AllocationCount() - before;
    // Rate divides the value by elapsed time and invert flips it, giving time per object per
    // frame: 10,000 objects over 100 iterations in 0.5 s is 0.5 / 1,000,000, or 500 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) { RunFrames<Spinner>(state); }
void BM_FrameWithWaitingRoutines(benchmark::State& state) { RunFrames<Waiter>(state); }

} // namespace

BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10'000)->Unit(benchmark::kMicrosecond);
