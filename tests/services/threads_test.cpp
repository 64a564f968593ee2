// The plugins on threads of their own. This file is also built by itself, to run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/art.h"
#include "engine/assets/clips.h"
#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"
#include "services/plugins/desktop_ads.h"
#include "services/plugins/desktop_extras.h"
#include "services/templates.h"

namespace tests {
namespace {

using namespace engine;

constexpr float kFrame = 0.1f;  // seconds

/// Any view: its first button fills the screen.
constexpr auto kBareView = [](Object& root, const auto&...) {
  root.add<Collider>(Circle{10});
  return plugins::ViewParts{.buttons = {&root}};
};

// Runs the plugins with couriers on threads, while the test's own thread acts as the main one by
// calling frame. The callbacks note the thread they run on in heardOn, a plain vector without a
// lock: a callback on another thread would be a data race, which ThreadSanitizer reports.
class PluginThreads : public testing::Test {
 protected:
  void launch() {
    world.emplace(World::Config{
        .art = art_, .clips = clips_, .screen = {800, 600}, .application = {.logSink = [](auto, const auto&) {}}});
    Zirk::TemplateSettings settings(folder_ / "settings");
    settings.ads.m_isTesting = true;
    Zirk::defineTemplates(*world, settings);
    plugins::installDesktopAds(*world, {{1, 1}, kBareView, kBareView}, plugins::threadCourier());
    plugins::installDesktopExtras(*world, {kBareView, kBareView, kBareView, kBareView, kBareView},
                                  plugins::threadCourier());
  }

  void tap() {
    world->input().press(0, {});
    world->input().release(0);
    world->frame(kFrame);
    world->frame(kFrame);
  }

  /// A callback that makes an object, as the game's callbacks may.
  auto listener() {
    // Taking any arguments lets one listener serve callbacks of different signatures.
    return [this](const auto&...) {
      world->top().addChild("answer");
      heardOn.push_back(std::this_thread::get_id());
    };
  }

  bool hears(size_t count) {
    // Answers arrive in real time, not in game time, so frames are run until enough have come or
    // 20 real seconds are over. One answer too many also gives false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heardOn.size() < count && std::chrono::steady_clock::now() < deadline) world->frame(kFrame);
    return heardOn.size() == count;
  }

 private:
  // The assets are found beside the executable, whatever the working directory is. Members are
  // destroyed in reverse order, so the world goes before the art and clips it was given.
  const std::filesystem::path folder_ = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
  const Art art_{folder_};
  const Clips clips_{folder_};

 protected:
  std::optional<World> world;
  std::vector<std::thread::id> heardOn;
};

TEST_F(PluginThreads, EveryCallbackRunsOnTheMainThread) {
  launch();
  ZirkAds::Init(listener());
  ZirkAds::getInstance()->Starting(listener());
  ASSERT_TRUE(hears(2));
  ZirkAds::getInstance()->RewardShow(listener(), "key", "value");
  ASSERT_TRUE(hears(3));
  tap();

  ZirkExtra::Init();
  const std::vector<std::function<void()>> requests{
      [this] { ZirkAds::getInstance()->InterstitialShow(listener()); },
      [this] { ZirkExtra::getInstance()->ShowRate(listener()); },
      [this] {
        ZirkExtra::getInstance()->PopupsShow(listener(), {"title", "message", "yes"});
      },
      [this] { ZirkExtra::getInstance()->CheckPermissionCamera(listener()); }};
  for (const auto& request : requests) {
    // Each request must add exactly one answer; the tap presses the button of the view that the
    // request may have opened.
    const size_t heard = heardOn.size();
    request();
    tap();
    ASSERT_TRUE(hears(heard + 1));
  }
  EXPECT_EQ(heardOn, std::vector(heardOn.size(), std::this_thread::get_id()));
}

TEST_F(PluginThreads, AnswersOnTheirWayAreDroppedAtShutdown) {
  // Whether an answer is still on its way at the reset depends on timing, so the shutdown is
  // repeated many times.
  for (int run = 0; run < 100; ++run) {
    launch();
    ZirkAds::Init();
    ZirkExtra::Init();
    ZirkExtra::getInstance()->ShowRate({});
    tap();
    ZirkAds::getInstance()->Starting(listener());
    // Odd runs give the other threads a chance to get ahead, so that the shutdown meets the
    // answers at different stages.
    if (run % 2) std::this_thread::yield();
    world.reset();
  }
  EXPECT_TRUE(heardOn.empty());
}

}  // namespace
}  // namespace tests
