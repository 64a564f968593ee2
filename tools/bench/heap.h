#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`.
long allocationCount();

/// The bytes that it holds from those calls now.
size_t heapInUse();

}  // namespace bench
