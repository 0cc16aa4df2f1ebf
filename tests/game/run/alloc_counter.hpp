#pragma once
// Counts heap allocations made through operator new while counting is on. The replaced
// global operators live in alloc_counter.cpp and serve this whole test program.
#include <cstdint>

namespace brunt::test {

void startCountingAllocations();
// Stops counting and returns the allocations made since the start.
uint64_t stopCountingAllocations();

}  // namespace brunt::test
