#include "engine/platform/application.h"

#include <utility>

namespace engine {

Application::Application(Config config)
    : config_(std::move(config)),
      log_(config_.logSink),
      settings_(config_.dataFolder, "settings.json", log_, config_.settingsAccess) {}

std::vector<std::string> Application::takeUrls() { return std::exchange(urls_, {}); }

void Application::post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Application::runPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex_);
    due.swap(posted_);
  }
  for (const auto& work : due) work();
}

}  // namespace engine
