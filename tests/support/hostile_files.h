#pragma once

#include <filesystem>
#include <stop_token>
#include <thread>

namespace tests {

/// What a user's machine may put where the game keeps a small file of its own.
struct HostileFile {
  const char* kind;
  void (*make)(const std::filesystem::path& at);
};

/// A named pipe, a folder, a socket, an endless device, and a JSON object padded to just over 1 MiB.
extern const std::array<HostileFile, 5> kHostileFiles;

/// Fails the test if something still waits on a named pipe below `folder` after a few seconds, and then lets it go
/// on, so that a fault of that kind cannot hang the tests. It watches until it is destroyed.
class PipeWatch {
 public:
  explicit PipeWatch(std::filesystem::path folder);

 private:
  std::jthread watching_;
};

}  // namespace tests
