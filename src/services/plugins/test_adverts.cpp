/*
 * Keeps the state of the test adverts: what is loaded, what is on show and when the next one is
 * due. At the start, each unit in use reports a load or a failure. Requests for full-screen
 * adverts must pass canShow before a view opens, and the view's taps and timer then send the later
 * events. The pointer to the open advert also acts as a lock, since canShow refuses while it is
 * set.
 */
#include "services/plugins/test_adverts.h"

#include <cmath>

namespace plugins {
namespace {

constexpr int kOwnNetwork = 2;  // as the notifiers number networks and prices
constexpr int kLowPrice = 0;
constexpr int kCloseButton = 0;
constexpr int kRewardWatchTime = 3;  // seconds
constexpr int kRewardPeriod = 30;

}  // namespace

TestAdverts::TestAdverts(World& world, AdsLook look, Courier courier)
    : Plugin(world, "ads plugin", std::move(courier)),
      banner(look, [this] { notify(bannerUnit, "OnClicked"); }),
      look_(std::move(look)) {}

template <class... Details>
void TestAdverts::notify(const Unit& unit, const char* event, Details... details) const {
  answer(unit.notifier, event, kOwnNetwork, kLowPrice, details...);
}

void TestAdverts::start() {
  isRunning_ = true;
  answer(client, "OnStarting");
  for (const Unit* unit : {&bannerUnit, &interstitialUnit, &rewardUnit}) {
    if (unit->isUsed) isTesting ? notify(*unit, "OnLoaded") : notify(*unit, "OnFailedToLoad", std::string("no fill"));
  }
  banner.isLoaded = isLoaded(bannerUnit);
  if (banner.isLoaded) answer(client, "OnBannerHeight", banner.height());
  // Needed for a banner that was wanted before the start, as CreateBannerXml only stores that
  // wish.
  if (banner.isWanted) refreshBanner();
}

void TestAdverts::stop() {
  note("stopped");
  isRunning_ = banner.isLoaded = false;
  banner.refresh();
  // Closed directly and not by a tap, so no OnClosed is sent and the time of the next advert is
  // not moved.
  if (fullScreen_) std::exchange(fullScreen_, nullptr)->close();
}

void TestAdverts::refreshBanner() {
  const bool wasShowing = banner.isShowing();
  banner.refresh();
  // A change of visibility sends one event. Without one, as after a new colour, the state is only
  // logged, and canShow logs the reason if the banner cannot be shown.
  if (banner.isShowing() != wasShowing) {
    notify(bannerUnit, wasShowing ? "OnClosed" : "OnShowing");
  } else if (canShow(bannerUnit, true)) {
    note(wasShowing ? "the banner is on show" : "the banner is hidden");
  }
}

bool TestAdverts::canShow(const Unit& unit, bool ignoresTime) const {
  // An open full-screen advert refuses even a request that ignores the time.
  const bool isDue = !fullScreen_ && (ignoresTime || world_.time() >= unit.nextTime);
  if (!isLoaded(unit) || !isDue)
    note((isLoaded(unit) ? "too soon for the " : "no fill for the ") + std::string(unit.name));
  return isLoaded(unit) && isDue;
}

bool TestAdverts::showInterstitial() {
  if (!canShow(interstitialUnit, false)) return false;
  openFullScreen(interstitialUnit, "An interstitial would be shown here.", [this] {
    // Counted from the close, not from the opening: with a period of 60, an advert closed at 100
    // lets the next one show from 160.
    interstitialUnit.nextTime = world_.time() + interstitialPeriod;
    answer(client, "OnInterstitialClosed");
  });
  return true;
}

int TestAdverts::timeToReward() const {
  // Rounded up, so that 0 is returned only when the time has come: 0.2 seconds left gives 1, and a
  // time already past gives 0.
  return static_cast<int>(std::ceil(std::max(rewardUnit.nextTime - world_.time(), 0.0)));
}

void TestAdverts::showReward(bool ignoresTime, const std::string& key, const std::string& value) {
  // A refused request still gets its answer, with false and the same key and value.
  if (!canShow(rewardUnit, ignoresTime)) return notify(rewardUnit, "OnRewarded", false, key, value);
  const std::string line = "Watch for " + std::to_string(kRewardWatchTime) + " seconds to earn the reward.";
  View& advert = openFullScreen(rewardUnit, line, [this] { rewardUnit.nextTime = world_.time() + kRewardPeriod; });
  // The reward comes from this timer and not from the close button, which only sets the time of
  // the next advert.
  advert.after(kRewardWatchTime, [this, key, value] {
    note("the reward is earned");
    notify(rewardUnit, "OnRewarded", true, key, value);
  });
}

View& TestAdverts::openFullScreen(const Unit& unit, const std::string& line, std::function<void()> onClosed) {
  fullScreen_ = &View::open("advert", View::Mode::fullScreen, look_.fullScreen, line);
  fullScreen_->onTap = [this, &unit, onClosed = std::move(onClosed)](int button) {
    if (button != kCloseButton) return notify(unit, "OnClicked");
    // Emptied before the game hears of the close, so a request made in reply is not refused on
    // account of this advert.
    std::exchange(fullScreen_, nullptr)->close();
    notify(unit, "OnClosed");
    onClosed();
  };
  notify(unit, "OnShowing");
  return *fullScreen_;
}

}  // namespace plugins
