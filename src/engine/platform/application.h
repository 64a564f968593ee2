#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace engine {

/// What the application asks of the system it runs on. It is plain state, which the host reads and carries out.
class Application {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  struct Config {
    std::string identifier{};
    std::string dataFolder{};  // empty: nothing outlives the launch
    Settings::Access settingsAccess = Settings::Access::readWrite;
    Language language = Language::English;
    Log::Sink logSink{};
  };

  explicit Application(Config config);

  const std::string& identifier() const { return config_.identifier; }
  const std::string& dataFolder() const { return config_.dataFolder; }
  Language language() const { return config_.language; }
  const Log& log() const { return log_; }
  Settings& settings() { return settings_; }

  int sleepTimeout = kSystemSleep;
  std::string culture;  // for writing numbers; empty is the neutral one

  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  /// Only a web or store address is kept for the host to open; any other is refused with a warning.
  void openUrl(std::string url);
  /// The addresses asked for since the last call.
  std::vector<std::string> takeUrls();

  /// The one operation that any thread may call: `work` runs on the main thread at the start of a frame, paused or
  /// not. What is still waiting when the application ends is dropped.
  void post(std::function<void()> work);
  void runPosted();

 private:
  Config config_;
  Log log_;
  Settings settings_;
  bool quitting_ = false;
  std::vector<std::string> urls_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
