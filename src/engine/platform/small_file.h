#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Far above any settings file that the game writes or ships; a larger one is taken for damage and left unread.
constexpr std::uintmax_t kLargestSmallFile = 1 << 20;  // bytes

struct SmallFile {
  enum class Outcome { read, missing, damaged };

  Outcome outcome = Outcome::missing;
  std::string text;   // all of it, when read
  std::string fault;  // why it is damaged, such as "is not a regular file"
};

/// Reads a whole regular file of at most `kLargestSmallFile` bytes, and never waits: a named pipe, a device, a socket
/// or a folder in its place is not opened at all.
SmallFile readSmallFile(const std::filesystem::path& path);

}  // namespace engine
