/*
 * Taps its way through two developers' panels and checks what the buttons leave behind: plugin
 * calls, log lines, notes, opened URLs and the request to quit. Taps are aimed by grid cell, so
 * the row counts below must match the layout of the panels. Both tests begin in the panel's own
 * scene, without the logo or the menu before it.
 */
#include "services/recorded_game.h"

namespace tests {
namespace {

using namespace testing;

constexpr int kAdsRows = 8;
constexpr int kServicesRows = 9;

TEST(AdsPanel, EveryButtonMakesItsCallAndLogsEvenWithNothingToShow) {
  const struct {
    int column, row;
    const char* call;
  } kButtons[] = {{1, 0, "BannerShow()"},
                  {1, 1, "BannerHide()"},
                  {1, 2, "BannerSetBackground(true)"},
                  {1, 2, "BannerSetBackground(false)"},
                  {1, 3, "BannerSetBackgroundColor('#"},
                  {1, 4, "BannerSetGravity(5)"},
                  {1, 4, "BannerSetGravity(2)"},
                  {1, 4, "BannerSetGravity(0)"},
                  {1, 4, "BannerSetGravity(3)"},
                  {1, 4, "BannerSetGravity(4)"},
                  {1, 4, "BannerSetGravity(1)"},
                  {2, 0, "InterstitialShow()"},
                  {2, 2, "RewardGetTimeToShowing()"},
                  {2, 3, "RewardShow(false, 'keyTest', 'valueTest')"},
                  {2, 4, "RewardShow(true, 'keyTest', 'valueTest')"},
                  {2, 6, "AppQuit()"}};
  RecordedGame game({.scene = "adsPanel"});
  game.step();
  EXPECT_EQ(game.log.back(), "ZirkAds: OnInit");
  // The table is played in order within one game, so a cell listed twice shows its next state:
  // column 1, row 2 sends true, then false.
  for (const auto& [column, row, call] : kButtons) {
    game.calls = game.log = game.notes = {};
    game.tapCell(column, row, kAdsRows);
    EXPECT_THAT(game.calls, ElementsAre(StartsWith(call)));
    // The line may land in the log or in the notes, but there must be exactly one in both
    // together.
    EXPECT_EQ(game.log.size() + game.notes.size(), 1) << call;
  }
}

TEST(ServicesPanel, EveryButtonWorksWithNoOtherSceneBeforeIt) {
  RecordedGame game({.scene = "servicesPanel"});
  game.log.clear();
  const auto tapRow = [&game](int row) { game.tapCell(0, row, kServicesRows); };
  tapRow(1);
  game.tapOn("star2");
  for (const int row : {0, 2, 3, 4}) tapRow(row);
  EXPECT_TRUE(game.find("toast"));
  tapRow(5);
  game.tapOn("dialogLater");
  // The refusal has to come first: after a grant there would be no dialog left in which to press
  // dialogNo.
  for (const char* answer : {"dialogNo", "dialogYes"}) {
    tapRow(6);
    game.tapOn(answer);
  }
  tapRow(6);  // once it is granted, nobody is asked
  tapRow(8);
  game.tapOn("dialogYes");

  EXPECT_THAT(game.urls(),
              ElementsAre("https://example.org/game/org.example.cubahoy", "market://search?q=pub:PuddleBoat"));
  EXPECT_THAT(game.log, ElementsAre("GetRateValue: 2", "OnPopupsShow pressed the button \"Latter\"",
                                    "OnCheckPermissionCamera: _NO", "OnCheckPermissionCamera: _YES",
                                    "OnCheckPermissionCamera: _YES"));
  EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace tests
