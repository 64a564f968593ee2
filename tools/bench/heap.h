#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`.
long allocationCount();

/// Bytes of the heap in use.
size_t heapInUse();

}  // namespace bench
