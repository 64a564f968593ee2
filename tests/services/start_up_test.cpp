// The logo, the settings, and what the game tells the plugins as it starts.

#include "playtest/look.h"
#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"
#include "services/plugins/desktop_ads.h"
#include "services/recorded_game.h"
#include "services/templates.h"
#include "stage/game_scene.h"
#include "stage/services/plugin_look.h"
#include "support/hostile_files.h"

namespace tests {
namespace {

using namespace testing;

// What a network with nothing set is sent: the app id, then low, medium and high units for banner,
// interstitial and reward, all empty.
constexpr const char* kNoUnits = "('', '', '', '', '', '', '', '', '', '')";

// Gives the settings recognisable values, down to one letter per ad unit, so that an argument in
// the wrong place or a call out of order breaks the comparison. The whole list is compared, so an
// additional call fails it too.
TEST(StartUp, TellsThePluginsTheSettingsInOrder) {
  const AdsSettings settings(R"({
    "m_storeType": "Huawei", "m_Huawei_AppID": "1234", "m_zirkAdsAccountId": "account", "m_zirkAdsToken": "secret",
    "m_contentRating": "Adult", "m_isClienIDUsing": true, "m_yourPolicyLink": "policy", "m_isAdmob": true,
    "m_isZirkAdvertising": true, "m_isAppLovin": true, "m_interstitialIsUse": false, "m_bannerStartAwake": true,
    "m_bannerGravity": 3, "m_bannerBackgraungColor": [0.5, 0.25, 0, 1], "m_interstitialPeriodShow": 45,
    "m_admobAds": {"m_AppId": "app", "m_bannerLow": "a", "m_bannerMedium": "b", "m_bannerHigh": "c",
                   "m_interstitialLow": "d", "m_interstitialMedium": "e", "m_interstitialHigh": "f",
                   "m_rewardLow": "g", "m_rewardMedium": "h", "m_rewardHigh": "i"},
    "m_facebookAds": {"m_bannerLow": "short"}})");
  RecordedGame game({.settingsDir = settings.path()}, {.language = Language::French});
  ASSERT_TRUE(game.waitForScene("mainMenu", 4));

  const std::string notifier = "(com.zirkads.zirkplugin.core.IOnNotifier)";
  // The background colour is sent without its alpha and with its channels cut down to whole bytes:
  // 0.5 * 255 = 127.5 becomes 7F, and 0.25 * 255 = 63.75 becomes 3F.
  EXPECT_THAT(game.calls,
              ElementsAreArray(Lines{"<init>(android.app.Activity, com.zirkads.zirkplugin.core.IOnClient, true, false, "
                                     "'policy', 14, 'account', 'secret', '1234', 2, false, 1)",
                                     "getInstance()",
                                     "AddNotifier_BANNER" + notifier,
                                     "getInstance()",
                                     "AddNotifier_INTERSTITIAL" + notifier,
                                     "getInstance()",
                                     "AddNotifier_REWARD" + notifier,
                                     "ScenarioInit(true, false, true)",
                                     "SetNetworksParams(true, false, false, false, false, true, false, true)",
                                     "AddNetworkAdmob('app', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i')",
                                     "AddNetworkFacebook('', 'short', '', '', '', '', '', '', '', '')",
                                     std::string("AddNetworkUnityAds") + kNoUnits,
                                     std::string("AddNetworkAppLovin") + kNoUnits,
                                     "CreateBannerXml(true, 3, false, '#7F3F00')",
                                     "InterstitialSetPeriodShow(45)",
                                     "Starting()",
                                     "<init>(android.app.Activity, com.zirk.extras.core.IOnClient)",
                                     "GetRateValue()",
                                     "BannerShow()",
                                     "BannerSetBackground(true)"}));
  EXPECT_THAT(game.log, ElementsAre("Create _ZirkAds ...", "Create _ZirkExtra ..."));
  // The token does go to the plugin's constructor, but it must not show up in the notes.
  EXPECT_THAT(game.notes, Each(Not(HasSubstr("secret"))));
  EXPECT_EQ(game.world().application().culture, "en-GB");

  // Once the plugins exist, a second Init returns false, and a second Starting neither reaches the
  // plugin nor runs its callback. The wait gives a late answer the time to show itself.
  game.calls.clear();
  EXPECT_FALSE(ZirkAds::Init());
  EXPECT_FALSE(ZirkExtra::Init());
  ZirkAds::getInstance()->Starting([] { ADD_FAILURE(); });
  game.wait(1);
  EXPECT_THAT(game.calls, IsEmpty());
}

TEST(StartUp, WithNoLogoBeforeItTheGameStartsTheAdsItselfAndThenShowsTheBanner) {
  // The world is put together by hand here, because the test needs the game scene with no logo
  // scene ahead of it.
  World world({.art = assets().art,
               .clips = assets().clips,
               .screen = {1280, 720},
               .application = {.logSink = [](auto, const auto&) {}}});
  Zirk::defineTemplates(world, Zirk::TemplateSettings(assets().folder / "settings"));
  plugins::installDesktopAds(world, stage::adsLook(), plugins::directCourier());
  Lines calls;
  // The listener goes on before the scene is built, so that calls made while building it are
  // caught as well.
  world.shared<Bridge>().listen(
      [&calls](const std::string& method, const BridgeArguments&) { calls.push_back(method); });
  stage::buildGameScene(world.top(), std::nullopt);

  // Frames of no length show that the order does not depend on time: the first ends with Starting,
  // and the banner comes in the second.
  world.frame(0);
  EXPECT_EQ(calls.back(), "Starting");
  calls.clear();
  world.frame(0);
  EXPECT_THAT(calls, ElementsAre("BannerShow", "BannerSetBackground"));
  // Just the ads plugin was installed, and the scene must manage without an instance of the
  // extras.
  EXPECT_FALSE(ZirkExtra::getInstance());
}

TEST(StartUp, TestUnitsAreThoseOfTheSystem) {
  // With m_isTesting on, the app id "live" must give way to the one in the block of the running
  // system. The Huawei block is for Android alone, so iOS must make no AddNetworkHuAds call.
  const AdsSettings settings(
      R"({"m_isTesting": true, "m_admobAds": {"m_AppId": "live"}, "m_iOSAdmob": {"m_AppId": "apple"},
    "m_androidAdmob": {"m_AppId": "droid"}, "m_androidHuaweiAds": {"m_bannerLow": "hu"}})");
  const auto callsOn = [&settings](Bridge::System system) {
    const auto setSystem = [system](Bridge& bridge) { bridge.system = system; };
    // The game is a temporary that is not stepped: the network calls have been made by the time
    // its constructor returns.
    return RecordedGame({.settingsDir = settings.path()}, {.onPluginsInstalled = setSystem}).calls;
  };
  EXPECT_THAT(callsOn(Bridge::System::android),
              AllOf(Contains(StartsWith("AddNetworkAdmob('droid'")), Contains(StartsWith("AddNetworkHuAds('', 'hu'"))));
  EXPECT_THAT(callsOn(Bridge::System::iOS),
              AllOf(Contains(StartsWith("AddNetworkAdmob('apple'")), Not(Contains(StartsWith("AddNetworkHuAds")))));
}

// The two names sit on either side of the limit: "a.b.c" has five characters and is replaced,
// while "a.b.cd" has six and is sent as it is. The name is looked for in the first call, the one
// that constructs the ads plugin.
TEST(StartUp, APackageNameThatIsTooShortGivesWayToTheApplications) {
  for (const auto& [name, sent] : {std::pair{"a.b.c", "'org.example.cubahoy'"}, {"a.b.cd", "'a.b.cd'"}}) {
    const AdsSettings settings(std::string(R"({"m_GooglePlay_PackageName": ")") + name + "\"}");
    EXPECT_THAT(RecordedGame({.settingsDir = settings.path()}).calls.at(0), HasSubstr(sent));
  }
}

// Takes wrong types, an unknown field, a value out of range, an unknown store, broken JSON and an
// empty file. A field inside a network's block is reported with its path, as in
// m_unityAds.m_rewardLow. Two cases put "secret" into the token, to prove that an error message
// does not quote the text it failed on. The empty file has no field to name, and HasSubstr("")
// matches whatever is said.
TEST(StartUp, AMalformedFileIsOneLineThatNamesItAndTheFieldButNeverTheToken) {
  const struct {
    const char *file, *text, *field;
  } kCases[] = {{"ads.json", R"({"m_isTesting": "yes"})", "m_isTesting"},
                {"ads.json", R"({"m_isTestin": true})", "m_isTestin"},
                {"ads.json", R"({"m_bannerGravity": 6})", "m_bannerGravity"},
                {"ads.json", R"({"m_storeType": "Corner shop"})", "m_storeType"},
                {"ads.json", R"({"m_interstitialPeriodShow": 1.5})", "m_interstitialPeriodShow"},
                {"ads.json", R"({"m_bannerBackgraungColor": [1, 1, "red", 1]})", "m_bannerBackgraungColor"},
                {"ads.json", R"({"m_unityAds": {"m_rewardLow": 3}})", "m_unityAds.m_rewardLow"},
                {"ads.json", R"({"m_zirkAdsToken": ["secret"]})", "m_zirkAdsToken"},
                {"ads.json", "{\"m_zirkAdsToken\": \"secret\n}", "m_zirkAdsToken"},
                {"extras.json", R"({"m_urlYourSite": null})", "m_urlYourSite"},
                {"extras.json", "", ""}};
  for (const auto& [file, text, field] : kCases) {
    const AdsSettings settings("{}");
    settings.write(file, text);
    // The game is built inside the lambda because the matcher has to make the call itself to catch
    // what the constructor throws.
    const auto launch = [&settings] { Game game({.settingsDir = settings.path()}); };
    EXPECT_THAT(launch, ThrowsMessage<std::runtime_error>(
                            AllOf(HasSubstr(file), HasSubstr(field), Not(HasSubstr("secret")), Not(HasSubstr("\n")))))
        << text;
  }
}

TEST(StartUp, AServicesFileThatIsNotARegularFileOfUpTo1MiBIsTheLineThatNamesIt) {
  for (const std::string file : {"ads.json", "extras.json"}) {
    for (const auto& [kind, make] : kHostileFiles) {
      const AdsSettings settings("{}");
      const std::string path = settings.path() + "/" + file;
      // AdsSettings has copied a good file to this path, which must be gone before the hostile one
      // is made in its place.
      std::filesystem::remove(path);
      make(path);
      const PipeWatch watch(settings.path());
      const auto launch = [&settings] { Game game({.settingsDir = settings.path()}); };
      // The whole message is compared, so it has to be the same for every kind of hostile file.
      EXPECT_THAT(launch, ThrowsMessage<std::runtime_error>(StrEq(path + ": the file cannot be read"))) << kind;
    }
  }
}

// Unlike a bad services file, a bad stored file does not stop the launch: the game goes on to the
// menu with a warning for each of the two files.
TEST(StartUp, AStoredFileThatIsNotARegularFileOfUpTo1MiBCountsAsEmptyWithOneWarning) {
  for (const auto& [kind, make] : kHostileFiles) {
    const TempFolder data;
    for (const char* file : {"/settings.json", "/rate.json"}) make(data.path() + file);
    const PipeWatch watch(data.path());
    Game game({.dataDir = data.path(), .scene = "mainMenu"});
    game.wait(1);
    Lines damaged = game.log;
    // Other log lines are dropped first, so the match below proves exactly one warning per file,
    // in either order.
    std::erase_if(damaged, [](const std::string& line) { return line.find("counts as empty") == line.npos; });
    EXPECT_THAT(damaged, UnorderedElementsAre(StartsWith(data.path() + "/settings.json is "),
                                              StartsWith(data.path() + "/rate.json is ")))
        << kind;
    EXPECT_TRUE(game.find("buttonRate")) << kind;
  }
}

TEST(Logo, FadesInAndOutOnTheCanvasThatFitsThenLoadsTheGame) {
  for (const bool isPortrait : {false, true}) {
    // 720 by 1000 is taller than it is wide and gets the portrait canvas, 1280 by 1000 the
    // landscape one.
    Game game({.width = isPortrait ? 720 : 1280, .height = 1000});
    EXPECT_EQ(game.find("canvasPort") != nullptr, isPortrait);
    EXPECT_EQ(game.find("canvasLand") != nullptr, !isPortrait);
    for (const playtest::Sight& sight : playtest::look(game.world())) EXPECT_THAT(sight.picture, StartsWith("logo/"));

    // Each row holds a time with the opacity of the mark and of the background. The mark fades out
    // first: it is at half when the background is still full, and gone when the background is at
    // half.
    for (const auto& [time, logo, background] :
         {std::tuple{0.0, 0.0, 1.0}, {1.25, 1, 1}, {1.81, 0.5, 1}, {2.79, 0, 0.5}}) {
      // The times count from the launch, so each wait covers just the rest: about 0.56 s from 1.25
      // to 1.81.
      game.wait(time - game.time());
      EXPECT_NEAR(game.object("mark").find<Sprite>()->color.a, logo, 0.04) << time;
      EXPECT_NEAR(game.object("background").find<Sprite>()->color.a, background, 0.04) << time;
    }
    ASSERT_TRUE(game.waitForScene("mainMenu", 1));
    EXPECT_NEAR(game.time(), 3.2, 0.1);
  }
}

TEST(Logo, DoesNotWaitForTheAdsPluginAndTheMenuCopesUntilItAnswers) {
  std::vector<plugins::Answer> heldBack;
  // This courier keeps the answers instead of delivering them, which stands for a plugin that is
  // slow to reply.
  const plugins::Courier slow = [&heldBack](plugins::Answer answer) { heldBack.push_back(std::move(answer)); };
  RecordedGame game({}, {.makeCourier = [&slow] { return slow; }});
  ASSERT_TRUE(game.waitForScene("mainMenu", 3.3));
  for (const char* button : {"buttonSite", "buttonRate"}) {
    game.tapOn(button);
    // A press that cannot be served yet must not leave the screen locked, or the second button
    // could not be tried.
    EXPECT_FALSE(game.isLocked());
  }
  EXPECT_THAT(game.urls(), IsEmpty());
  EXPECT_FALSE(game.find("rateDialog"));

  // Delivering the answers late has to be enough: the same button that did nothing before now
  // opens its dialog.
  for (const plugins::Answer& answer : heldBack) answer();
  game.tapOn("buttonRate");
  EXPECT_TRUE(game.find("rateDialog"));
}

TEST(Logo, WithADeadAdsPluginExitQuitsUnasked) {
  // The answers are thrown away, so a game that waited for one before quitting would hang at this
  // button.
  RecordedGame game({}, {.makeCourier = [] { return [](const plugins::Answer&) {}; }});
  ASSERT_TRUE(game.waitForScene("mainMenu", 3.3));
  game.tapOn("buttonExit");
  EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace tests
