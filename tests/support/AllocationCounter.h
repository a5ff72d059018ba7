#pragma once
// Counts every C++ heap allocation of the test program it is part of, by replacing the
// global operator new. Include it in exactly one file of a test program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace lapyard::test {
inline std::atomic<long> g_allocations{0};
inline long Allocations() { return g_allocations.load(); }
}  // namespace lapyard::test

// Every plain form is replaced, so that whatever a library allocates with one form it
// frees with the matching one.
static void* CountedAlloc(std::size_t size) noexcept {
  ++lapyard::test::g_allocations;
  return std::malloc(size ? size : 1);
}

// Once inlined, the compiler sees malloc's memory reach free through delete and takes it for
// a mismatch; it is the pairing this file sets up on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
