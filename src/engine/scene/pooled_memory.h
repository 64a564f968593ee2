#pragma once

#include <memory_resource>

namespace engine {

/// Recycled memory for what comes and goes during play, so that a frame need not touch the heap. Main thread only.
std::pmr::memory_resource* pooledMemory();

}  // namespace engine
