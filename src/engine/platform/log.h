#pragma once

#include <functional>
#include <string>

namespace engine {

class Log {
 public:
  enum class Level { info, warning, error };
  using Sink = std::function<void(Level, const std::string&)>;

  /// Without a sink, lines go to standard error. Either way each control character is written as \xNN, so that a line
  /// stays one plain line.
  explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

  void info(const std::string& line) const { write(Level::info, line); }
  void warning(const std::string& line) const { write(Level::warning, line); }
  void error(const std::string& line) const { write(Level::error, line); }

 private:
  void write(Level level, const std::string& text) const;

  Sink sink_;
};

}  // namespace engine
