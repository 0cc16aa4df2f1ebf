/*
 * Replaces the program's global new and delete operators so that heap allocations can be counted
 * between a start and a stop call. The throwing forms go through two helpers that bump a shared
 * counter while a flag is on, then take memory from the C heap; the plain nothrow forms wrap the
 * same helper. Outside a counting window only the flag check is added.
 */
#include "game/run/alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because operator new may run on any thread, and constant-initialized, so allocations made
// during static initialization already find valid values.
std::atomic<bool> counting{false};
std::atomic<uint64_t> allocations{0};

// With BRUNT_ALLOC_TRAP set, the first counted allocation stops the program, so a debugger
// shows where it came from.
void countOne() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Read once, at the first counted allocation; changing the variable later has no effect.
  static const bool trap = std::getenv("BRUNT_ALLOC_TRAP") != nullptr;
  if (trap) __builtin_trap();
}

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) countOne();
  // malloc(0) may return null, which would be taken for a failure below.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  if (counting.load(std::memory_order_relaxed)) countOne();
  std::size_t a = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at 32 become 71 /
  // 32 * 32 = 64. Size 0 stays 0 and is replaced by one full alignment unit.
  std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
// Plain and aligned blocks both come from the C heap, so free suits every form of delete.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace brunt::test {

void startCountingAllocations() {
  // Zeroed before the flag goes up, so no allocation of the new window is wiped.
  allocations.store(0);
  counting.store(true);
}

uint64_t stopCountingAllocations() {
  counting.store(false);
  return allocations.load();
}

}  // namespace brunt::test
