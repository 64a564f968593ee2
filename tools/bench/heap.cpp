/*
 * Replaces the global operator new and delete to keep, for each thread, a count of allocations and
 * the bytes in use. Array forms are covered too, as by default they forward to these.
 */
#include "bench/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmark plays on one thread.
thread_local long allocations = 0;
thread_local size_t bytesInUse = 0;

void* counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  ++allocations;
  // The usable size can exceed the request, so release() must subtract the same measure.
  bytesInUse += malloc_usable_size(memory);
  return memory;
}

void release(void* memory) {
  // Has to be read before the memory is freed; for null it is 0.
  bytesInUse -= malloc_usable_size(memory);
  std::free(memory);
}

}  // namespace

void* operator new(size_t size) { return counted(std::malloc(size)); }
void* operator new(size_t size, std::align_val_t alignment) {
  return counted(memalign(static_cast<size_t>(alignment), size));
}
void operator delete(void* memory) noexcept { release(memory); }
void operator delete(void* memory, size_t) noexcept { release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { release(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { release(memory); }

namespace bench {

long allocationCount() { return allocations; }
size_t heapInUse() { return bytesInUse; }

}  // namespace bench
