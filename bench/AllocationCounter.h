#pragma once
// Counts heap allocations of the benchmark process, so that benchmarks can report allocations
// per iteration (steady-state frames must not allocate).
#include <cstdint>

namespace Bench {
std::uint64_t AllocationCount();
}
