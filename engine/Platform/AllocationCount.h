#pragma once
// How many heap allocations the process made, for benchmarks and the headless runner's report
// (steady-state frames must not allocate). The count comes from the counting allocator
// (engine_counting_allocator), which an executable links in to replace the global operator
// new; without it the count stays 0 and AllocationCountingLinked() is false.
#include <atomic>
#include <cstdint>

namespace Engine {

namespace Detail {
/// Raised by the counting allocator on every allocation.
extern std::atomic<std::uint64_t> allocationCount;
extern std::atomic<bool> countingAllocatorLinked;
} // namespace Detail

/// Heap allocations since the process started (0 without the counting allocator).
[[nodiscard]] inline std::uint64_t AllocationCount() {
    return Detail::allocationCount.load(std::memory_order_relaxed);
}
/// The executable links the counting allocator, so AllocationCount means something.
[[nodiscard]] inline bool AllocationCountingLinked() {
    return Detail::countingAllocatorLinked.load(std::memory_order_relaxed);
}

} // namespace Engine
