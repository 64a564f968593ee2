/*
 * Checks rating, outgoing addresses, quitting, popups and toasts by comparing what the game passed
 * on: opened addresses, plugin calls, log lines and answers to callbacks. Requests start from a
 * button or from the ZirkExtra instance, which is fetched after a RecordedGame has been built.
 * Answers come from taps on dialog buttons or straight through the plugin's proxy. Tests that
 * depend on saved data or on settings bring their own folders.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/address.h"
#include "services/extras/client_dummy.h"
#include "services/extras/zirk_extra.h"
#include "services/recorded_game.h"

namespace tests {
namespace {

using namespace testing;
using namespace Zirk::Extra;

constexpr const char* kStorePage = "market://details?id=org.example.cubahoy";

TEST(Rating, AnyStarHidesTheButtonForGoodAndAGoodOneOpensTheStore) {
  // star3 and star4 lie on either side of the border: both hide the button, but only star4 opens
  // the store. dialogLater does neither, though it is still reported once.
  const struct {
    const char* answer;
    bool hides;
    Lines opens;
  } kCases[] = {{"dialogLater", false, {}}, {"star1", true, {}}, {"star3", true, {}}, {"star4", true, {kStorePage}}};
  for (const auto& [answer, hides, opens] : kCases) {
    SCOPED_TRACE(answer);
    // A fresh folder for each answer, since a button hidden in one case would otherwise be missing
    // in the next.
    const TempFolder data;
    {
      RecordedGame game({.dataDir = data.path(), .scene = "mainMenu"});
      game.tapOn("buttonRate");
      game.tapOn(answer);
      EXPECT_FALSE(game.find("rateDialog") || game.isLocked());
      EXPECT_EQ(game.find("buttonRate") == nullptr, hides);
      EXPECT_EQ(game.urls(), opens);
      EXPECT_EQ(game.timesCalled("SendRateDialogAnalitics"), 1);
    }
    // The first game has ended with its block, and this one reads the same folder, so a missing
    // button shows that the answer was saved.
    Game next({.dataDir = data.path()});
    ASSERT_TRUE(next.waitForScene("mainMenu", 4));
    EXPECT_EQ(next.find("buttonRate") == nullptr, hides);
  }
}

TEST(Rating, ACodeAboveTheRatingsOnlyReachesTheCallback) {
  RecordedGame game({.scene = "mainMenu"});
  Lines heard;
  ZirkExtra::getInstance()->ShowRate([&heard](int value) { heard.push_back(std::to_string(value)); });
  // Two results arrive before the next step, but the callback must hear only one. Although 99 is
  // above four stars, it neither opens the store nor is reported as a rating.
  for (int i = 0; i < 2; ++i) game.proxies.at("<init> com.zirk.extras.core.IOnClient")->call("OnRateDialogResult", 99);
  game.step();
  EXPECT_THAT(heard, ElementsAre("99"));
  EXPECT_THAT(game.urls(), IsEmpty());
  EXPECT_EQ(game.timesCalled("SendRateDialogAnalitics"), 0);
}

TEST(Addresses, FollowTheStoreAndThePackage) {
  const AdsSettings settings(R"({"m_storeType": "Huawei", "m_Huawei_AppID": "42", "m_GooglePlay_PackageName": "a.b"})");
  RecordedGame game({.settingsDir = settings.path(), .scene = "mainMenu"});
  for (const char* button : {"buttonSite", "buttonRate", "star5"}) game.tapOn(button);
  // The store address takes the Huawei id, 42 becoming C42, while the site address still ends in
  // the Google Play package name. Opening the rating dialog adds no address.
  EXPECT_THAT(game.urls(),
              ElementsAre("https://example.org/game/a.b", "https://store.example.org/marketshare/app/C42"));
}

TEST(Addresses, OnlyWebAndStorePagesLeaveTheGameAndAnyOtherIsRefusedInOneLine) {
  // The start of the address decides, letter for letter: a leading space, a leading dash or
  // capitals are enough for refusal.
  const struct {
    const char* site;
    bool opens;
  } kCases[] = {{"https://example.org", true},
                {"http://example.org", true},
                {"market://x", true},
                {"file:///etc/passwd", false},
                {"--help", false},
                {"-https://a", false},
                {"javascript:alert(1)", false},
                {" https://example.org", false},
                {"", false},
                {"HTTPS://example.org", false},
                {"ssh://x\n\x1b[2J", false}};
  for (const auto& [site, opens] : kCases) {
    SCOPED_TRACE(site);
    const TempFolder settings;
    // The other settings stay as shipped; only extras.json is replaced.
    std::filesystem::copy(assets().folder / "settings", settings.path());
    settings.write("extras.json", nlohmann::json{{"m_urlYourSite", site}}.dump());
    RecordedGame game({.settingsDir = settings.path(), .scene = "mainMenu"});
    game.tapOn("buttonSite");
    // The site is only the front part, so even an empty one yields "/game/org.example.cubahoy",
    // which is refused for lacking a known beginning.
    const std::string address = std::string(site) + "/game/org.example.cubahoy";
    EXPECT_EQ(game.urls(), opens ? Lines{address} : Lines{});
    Lines refused = game.log;
    // Start-up lines are removed so that the comparison demands exactly one refusal and nothing
    // else. The line break in the last case must therefore be printed as \x0a.
    std::erase_if(refused, [](const std::string& line) { return line.starts_with("Create _Zirk"); });
    EXPECT_EQ(refused,
              opens ? Lines{} : Lines{printable(address) + " is not a web or store address, so it is not opened"});
  }
}

TEST(Addresses, ControlCharactersArePrintedAsTheirCodes) {
  // The literal is split before the b because a hex escape takes in every hex digit that follows.
  // The two bytes of the UTF-8 letter pass through unchanged.
  EXPECT_EQ(printable("a\n\x1b[2J\x7f\t\xc3\xa9"
                      "b"),
            "a\\x0a\\x1b[2J\\x7f\\x09\xc3\xa9"
            "b");
}

TEST(Exit, AsksWithADialogThatTakesEveryTouchAndQuitsOnYes) {
  RecordedGame game({.scene = "mainMenu"}, {.language = Language::German});
  game.tapOn("buttonExit");
  EXPECT_THAT(game.calls, Contains("AppTryQuitShow(15)"));
  game.tapOn("buttonSite");
  // A drag from one button to the other must answer neither: the dialog is still there for the tap
  // on dialogNo.
  game.drag(game.object("dialogNo").position(), game.object("dialogYes").position());
  EXPECT_THAT(game.urls(), IsEmpty());

  game.tapOn("dialogNo");
  EXPECT_FALSE(game.hasQuit() || game.find("quitDialog"));
  EXPECT_EQ(game.log.back(), "pressed the button Continue");

  game.tapOn("buttonExit");
  game.tapOn("dialogYes");
  EXPECT_TRUE(game.hasQuit());
  EXPECT_EQ(game.calls.back(), "AppQuit()");
}

TEST(Exit, QuitsIfThePluginCannotAsk) {
  const auto breakPlugin = [](Bridge& bridge) {
    // Construction succeeds but the object has no methods, so the failure comes only when
    // AppTryQuit calls it. The game then quits rather than leave the player without a dialog.
    bridge.defineClass("com.zirk.extras.ZirkExtra").define(Bridge::kConstructor, [](BridgeRef, BridgeRef) {
      return std::make_shared<BridgeObject>("no methods");
    });
  };
  RecordedGame game({.scene = "levelDrown"}, {.onPluginsInstalled = breakPlugin});
  ZirkExtra::getInstance()->AppTryQuit();
  EXPECT_TRUE(game.hasQuit());
}

TEST(Exit, WithoutAPluginQuitsInEveryLanguage) {
  RecordedGame game({.scene = "mainMenu"});
  Platforms::Dummy::ClientDummy(game.world().shared<Platforms::Platform>())
      .AppTryQuit(static_cast<int>(Language::English));
  EXPECT_TRUE(game.hasQuit());
}

TEST(Popups, OneIsPendingAtATimeAndItsCallbackMayAskForTheNext) {
  RecordedGame game({.scene = "mainMenu"});
  ZirkExtra& extra = *ZirkExtra::getInstance();
  std::vector<EButtonResponse> answers;
  const auto note = [&answers](EButtonResponse answer) { answers.push_back(answer); };
  // Works only if the first popup stops being pending before its callback runs; otherwise "second"
  // would be dropped like the request made below.
  const auto noteAndAskAgain = [&](EButtonResponse answer) {
    note(answer);
    extra.PopupsShow(note, {"second", "text", "yes"});
  };
  game.calls.clear();
  extra.PopupsShow(noteAndAskAgain, {"first", "text", "yes", "no"});
  extra.PopupsShow(note, {"dropped", "text", "yes"});
  // Two button texts were given, so there is no third button.
  EXPECT_FALSE(game.find("dialogLater"));
  game.tapOn("dialogNo");
  game.tapOn("dialogYes");
  EXPECT_THAT(answers, ElementsAre(EButtonResponse::_NO, EButtonResponse::_YES));
  EXPECT_THAT(game.calls,
              ElementsAre("PopupsShow('first', 'text', 'yes', 'no')", "PopupsShow('second', 'text', 'yes')"));
}

TEST(Toasts, ANewOneReplacesTheLastAndGoesByItself) {
  RecordedGame game({.scene = "mainMenu"});
  ZirkExtra::getInstance()->ShowToastShort("short");
  ZirkExtra::getInstance()->ShowToastLong("long");
  EXPECT_THAT(game.calls, IsSupersetOf({"ToastShow(1, 'short')", "ToastShow(0, 'long')"}));
  // The long toast is still up after 3 seconds and gone after 4, without being tapped.
  game.wait(3);
  EXPECT_TRUE(game.find("toast"));
  game.wait(1);
  EXPECT_FALSE(game.find("toast"));
}

}  // namespace
}  // namespace tests
