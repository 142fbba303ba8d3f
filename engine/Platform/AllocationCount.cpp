/*
 * Defines the shared counter and flag, constant-initialised and so usable before dynamic
 * initialisers run.
 */
#include "engine/Platform/AllocationCount.h"

namespace Engine::Detail {
std::atomic<std::uint64_t> allocationCount{0};
std::atomic<bool> countingAllocatorLinked{false};
} // namespace Engine::Detail
