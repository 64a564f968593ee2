#include "engine/scene/pooled_memory.h"

namespace engine {

std::pmr::memory_resource* pooledMemory() {
#ifdef __SANITIZE_ADDRESS__
  return std::pmr::new_delete_resource();  // recycling would hide a use after free
#else
  constexpr size_t kReserve = 2 << 20;  // bytes; more than a whole voyage takes
  static std::pmr::monotonic_buffer_resource reserve(kReserve);
  static std::pmr::unsynchronized_pool_resource pool(&reserve);
  return &pool;
#endif
}

}  // namespace engine
