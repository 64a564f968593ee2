#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct SmallFile {
  enum class Outcome { read, missing, damaged };

  Outcome outcome = Outcome::missing;
  std::string text;   // all of it, when read
  std::string fault;  // why it is damaged, such as "is not a regular file"
};

/// Reads a whole regular file, and never waits: a named pipe, a device, a socket or a folder in its place is not opened
/// at all.
SmallFile readSmallFile(const std::filesystem::path& path);

}  // namespace engine
