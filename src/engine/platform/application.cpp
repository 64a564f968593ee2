/*
 * Gathers what the application asks of its host until the host comes for it: addresses pass a
 * filter into one queue, and work posted from other threads crosses under a mutex.
 */
#include "engine/platform/application.h"

#include <utility>

#include "engine/platform/address.h"

namespace engine {

Application::Application(Config config)
    : config_(std::move(config)),
      log_(config_.logSink),
      settings_(config_.dataFolder, "settings.json", log_, config_.settingsAccess) {}

void Application::openUrl(std::string url) {
  if (!isWebOrStoreAddress(url))
    return log_.warning(printable(url) + " is not a web or store address, so it is not opened");
  urls_.push_back(std::move(url));
}

std::vector<std::string> Application::takeUrls() { return std::exchange(urls_, {}); }

void Application::post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Application::runPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex_);
    // The work runs once the lock is gone, so it may itself call post without a deadlock; what it
    // posts waits for the next runPosted.
    due.swap(posted_);
  }
  for (const auto& work : due) work();
}

}  // namespace engine
