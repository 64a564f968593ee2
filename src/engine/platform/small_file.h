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

/// Reads a whole regular file of at most `largest` bytes, and never waits: a named pipe, a device, a socket or a
/// folder in its place is not opened at all, and a larger file is refused before a byte of it is read.
SmallFile readBoundedFile(const std::filesystem::path& path, std::uintmax_t largest);

/// The same, for a settings file of at most `kLargestSmallFile` bytes.
SmallFile readSmallFile(const std::filesystem::path& path);

/// Reads only the first `head` bytes of such a file and its last `tail`, joined in `text`: all of it when it is no
/// longer than both.
SmallFile readBoundedFileEnds(const std::filesystem::path& path, std::uintmax_t largest, size_t head, size_t tail);

}  // namespace engine
