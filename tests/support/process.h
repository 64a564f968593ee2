#pragma once

#include <sys/types.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/game.h"

namespace tests {

/// One of the optimised programs, which lie beside the baked assets.
std::string programPath(const std::string& name);

/// A copy in `copy` of one of the optimised programs, beside baked assets that are links to the real ones but for
/// `file`, which holds `text`.
void copyGameWith(const TempFolder& copy, const std::string& program, const std::string& file, const std::string& text);

/// The whole of a file, or nothing if it cannot be read.
std::string bytesOfFile(const std::filesystem::path& file);

/// Polls on the wall clock, for what other processes do. False if it has not happened after a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Polls on the wall clock for `span`, for what other processes keep doing. False as soon as it stops holding.
[[nodiscard]] bool holdsFor(std::chrono::milliseconds span, const std::function<bool()>& condition);

/// A child process. It is ended with the test if it still runs.
class Process {
 public:
  explicit Process(std::vector<std::string> command, const std::string& input = "");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool isRunning();
  /// Waits for its end. Nothing if it was killed by a signal or does not end.
  std::optional<int> exitCode();
  /// Waits for its end. The signal that ended it; nothing if it exited or does not end.
  std::optional<int> endingSignal();
  void signal(int number) const { kill(id_, number); }
  std::string out() const { return files_.read("out"); }
  std::string err() const { return files_.read("err"); }

 private:
  TempFolder files_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace tests
