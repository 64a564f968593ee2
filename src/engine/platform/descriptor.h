/*
 * Ties one descriptor to one owner: deleting the copies rules out moves too, so no second object
 * closes the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

/// Owns a file descriptor, closed with it.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }

  void reset(int descriptor = -1) {
    // Zero is a valid descriptor; a negative one, as a failed open gives, means none and is not
    // closed.
    if (descriptor_ >= 0) close(std::exchange(descriptor_, descriptor));
    descriptor_ = descriptor;
  }
  int get() const { return descriptor_; }
  bool isOpen() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace engine
