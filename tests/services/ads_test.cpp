/*
 * Runs adverts in a RecordedGame and judges them by the plugin calls it records, the events its
 * notifier proxies receive and the objects in the scene. With the settings as shipped, a request
 * ends without an advert; the TestAdverts fixture turns testing on, and its adverts can be tapped
 * and closed. The last test drives the dummy client directly with a mocked listener.
 */
#include <set>

#include "services/ads/client_dummy.h"
#include "services/ads/notifiers.h"
#include "services/ads/zirk_ads.h"
#include "services/ads/zirk_support.h"
#include "services/recorded_game.h"
#include "shell/common/scene_type.h"
#include "shell/scene_table.h"

namespace tests {
namespace {

using namespace testing;
using namespace Zirk::Ads;

TEST(Ads, ColoursBecomeTextWithoutAlphaAndClamped) {
  EXPECT_EQ(Platforms::Platform::GetColorConversion(kWhite), "#FFFFFF");
  EXPECT_EQ(Platforms::Platform::GetColorConversion({1, 0, 0, 0.5f}), "#FF0000");
  // 7 is cut to 1 and -1 to 0, giving FF and 00. 0.25 * 255 is 63.75 and the expected 3F is 63, so
  // the fraction is dropped, not rounded.
  EXPECT_EQ(Platforms::Platform::GetColorConversion({7, -1, 0.25f, 1}), "#FF003F");
}

TEST(Ads, InterstitialsAreAskedForOnExactlyTheseChanges) {
  using enum C_Enums::SceneType;
  const std::set always{levelStorm, levelVillage, levelCrabs, talkFishing};
  // These ask only on the way to levelSea: levelDrown to levelSea expects a request, levelDrown to
  // mainMenu none.
  const std::set backToSea{levelDrown, levelPirates, levelTornado, talkCollect, talkSeahorseEnd, talkOctopusEnd};
  RecordedGame game({.scene = "levelDrown"});
  game.setFrameTime(0.1f);
  for (size_t i = 0; i < kSceneCount; ++i) {
    const auto from = static_cast<SceneType>(i);
    for (const SceneType to : {levelSea, talkStart, mainMenu}) {
      if (to == from) continue;
      game.jumpTo(from);
      // Emptied after the jump, so that only calls made by the change under test are counted.
      game.calls.clear();
      C_GameScenes::f_ChangeScene(from, to, kFirstTime, kCompleted);
      ASSERT_TRUE(game.waitUntil([&] { return game.scene() == nameOf(to) && !game.isLocked(); }, 4));
      const bool isAsked = always.contains(from) || (to == levelSea && backToSea.contains(from)) ||
                           (from == selectShip && to == talkStart);
      // The bool is compared with a count, so true means exactly one request and a second one
      // fails too.
      EXPECT_EQ(game.timesCalled("InterstitialShow"), isAsked) << nameOf(from) << " to " << nameOf(to);
    }
  }
}

TEST(Ads, AsShippedNothingIsShownAndNoRewardIsGiven) {
  RecordedGame game({.scene = "mainMenu"});
  StrictMock<MockFunction<void(bool, const std::string&, const std::string&)>> onEnd;
  EXPECT_CALL(onEnd, Call(false, "key", "value"));
  EXPECT_FALSE(ZirkSupport::InterstitialShow({}));
  ZirkSupport::RewardShowIgnore(onEnd.AsStdFunction(), "key", "value");
  game.wait(1);
  EXPECT_FALSE(game.find("banner") || game.find("advert"));
  EXPECT_EQ(ZirkAds::getInstance()->BannerGetHeight(), 0);
  EXPECT_THAT(game.notes, Contains(HasSubstr("no fill")));
}

class TestAdverts : public Test {
 protected:
  /// Lists the events that one of the notifiers gets from now on.
  void listenTo(const std::string& unit) {
    // The unit brings its own underscore: "_BANNER" gives a key starting with
    // "AddNotifier_BANNER". The proxy must already be registered, so the game has to be running.
    game.proxies.at("AddNotifier" + unit + " com.zirkads.zirkplugin.core.IOnNotifier")->onCall =
        [this](const std::string& event, const BridgeArguments&) { events.push_back(event); };
  }

  // Must stay above game, whose initialiser reads settings.path(); members are built in the order
  // of declaration and destroyed in reverse.
  const AdsSettings settings{R"({"m_isTesting": true, "m_interstitialPeriodShow": 10})"};
  RecordedGame game{{.settingsDir = settings.path(), .scene = "levelDrown"}};
  Platforms::IZirkAds& ads = *ZirkAds::getInstance();
  Lines events;
};

TEST_F(TestAdverts, TheBannerObeysItsGravityBackgroundAndColour) {
  listenTo("_BANNER");
  const auto area = [this] { return game.object("bannerAdvert").find<Collider>()->shape().bounds(); };
  EXPECT_FLOAT_EQ(area().min.y, -1);
  // The height is a share of the screen, which is two world units high, hence the division.
  EXPECT_FLOAT_EQ(ads.BannerGetHeight(), area().size().y / 2);

  ads.BannerSetGravity(BannerGravity::TopRight);
  EXPECT_THAT(area().max, IsNear(game.world().screen().view().max, 0.001f));
  ads.BannerSetBackgroundColor({1, 0, 0, 0.5f});
  EXPECT_EQ(game.object("bannerBackground").find<Sprite>()->color, rgb(0xff0000));
  ads.BannerSetBackground(false);
  EXPECT_FALSE(game.find("bannerBackground"));

  game.tapOn("bannerAdvert");
  ads.BannerHide();
  EXPECT_FALSE(game.find("banner"));
  ads.BannerShow();
  // The banner was up before listening began, so the list starts with the tap. Changing gravity,
  // colour or background adds no event.
  EXPECT_THAT(events, ElementsAre("OnClicked", "OnClosed", "OnShowing"));
}

TEST_F(TestAdverts, AnInterstitialPausesTheGameUntilClosedAndKeepsItsPeriod) {
  listenTo("_INTERSTITIAL");
  int closings = 0;
  EXPECT_TRUE(ads.InterstitialShow([] { ADD_FAILURE() << "this callback was replaced"; }));
  // Refused because an advert is already up, yet its callback takes the place of the first one.
  EXPECT_FALSE(ads.InterstitialShow([&closings] { ++closings; }));
  game.tapOn("fullAdvert");
  EXPECT_EQ(game.time(), 0);
  game.tapOn("advertClose");
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(events, ElementsAre("OnShowing", "OnClicked", "OnClosed"));
  EXPECT_THAT(game.calls, IsSupersetOf({"ApplicationPause(true)", "ApplicationPause(false)"}));

  // The clock stood at 0 while the advert was up, so 9 falls short of the configured period of 10
  // and one more completes it.
  game.wait(9);
  EXPECT_FALSE(ads.InterstitialShow({}));
  game.wait(1);
  EXPECT_TRUE(ads.InterstitialShow({}));
}

TEST_F(TestAdverts, TheAutoplayerClosesTheInterstitialOfASceneChange) {
  game.tapOn("buttonBack");
  ASSERT_TRUE(game.waitUntil([this] { return game.find("advert"); }, 3));
  // Nothing here taps the advert; playUntil has to close it, or the game stays locked.
  EXPECT_TRUE(game.playUntil([this] { return !game.isLocked(); }, 3));
}

TEST_F(TestAdverts, ARewardIsGivenOnceAndOnlyForWatching) {
  StrictMock<MockFunction<void(bool, const std::string&, const std::string&)>> onEnd;
  const InSequence inOrder;
  EXPECT_CALL(onEnd, Call(false, "closed", "1"));
  EXPECT_CALL(onEnd, Call(false, "too soon", "2"));
  EXPECT_CALL(onEnd, Call(true, "watched", "3"));

  // A later receiver must neither replace the first nor be registered.
  game.world().top().addChild("second").add<Notifiers::NotifierReward>();
  EXPECT_EQ(game.timesCalled("AddNotifier_REWARD"), 1);

  ZirkSupport::RewardShow(onEnd.AsStdFunction(), "closed", "1");
  game.tapOn("advertClose");
  EXPECT_GT(ads.RewardGetTimeToShowing(), 0);
  ZirkSupport::RewardShow(onEnd.AsStdFunction(), "too soon", "2");
  game.step();
  // Goes through although the waiting time that refused the previous request has barely moved.
  ZirkSupport::RewardShowIgnore(onEnd.AsStdFunction(), "watched", "3");
  // Watching this long earns the reward; the first advert was closed at once and gave false.
  game.wait(4);
  game.tapOn("advertClose");
}

TEST(Ads, WithoutAPluginTheClientStartsAtOnceAndPassesHeightsOnAsShares) {
  struct Listener : Platforms::IOnPlatform {
    MOCK_METHOD(void, OnStarting, (), (override));
    MOCK_METHOD(void, OnBannerHeight, (float), (override));
    MOCK_METHOD(void, OnInterstitialClosed, (), (override));
  } platform;
  const Game game({.width = 2560, .height = 1920});
  EXPECT_CALL(platform, OnStarting);
  // 180 of 1920 pixels is 0.09375, which a float holds exactly, so matching by equality works.
  EXPECT_CALL(platform, OnBannerHeight(0.09375f));
  Platforms::Dummy::ClientDummy client(platform);
  client.Starting();
  client.OnBannerHeight(180);
}

}  // namespace
}  // namespace tests
