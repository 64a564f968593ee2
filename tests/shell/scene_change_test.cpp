#include <map>

#include "shell/common/scene_type.h"
#include "shell/core.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;
using testing::ElementsAre;

TEST(SceneChange, PlayLocksAtOnceChangesUnderTheFadeAndFreesTheLockASecondLater) {
  Game game({.scene = "mainMenu"});
  const Vec2 play = game.object("buttonPlay").position();
  game.tap(play);
  EXPECT_TRUE(game.isLocked());
  game.wait(0.5);
  game.tap(play);
  ASSERT_TRUE(game.waitForScene("selectShip", 2));
  EXPECT_NEAR(game.time(), 1.7, 0.05);
  EXPECT_EQ(game.object("fader").find<Renderer>()->color.a, 1);
  ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, 2));
  EXPECT_NEAR(game.time(), 2.7, 0.05);
  EXPECT_EQ(game.find("fader"), nullptr);
  EXPECT_THAT(game.roots(), ElementsAre("selectShip"));
  EXPECT_EQ(game.timesHeard("UI/Button"), 1);
  EXPECT_EQ(game.timesHeard("Audio/BG/"), 1) << "both scenes have the same tune";
}

/// Sees every frame of a game: each press that a button or a ship takes must have been made while the lock was free,
/// as the frame after which it was made left the lock.
class LockWatch {
 public:
  explicit LockWatch(Game& game) : game_(game) {
    lockAfter_[game.world().input().frame()] = game.isLocked();
    game.runFrame = [this](World& world, float seconds) {
      const int tapsBefore = taps();
      world.frame(seconds);
      const Pointer& pointer = world.pointer();
      if (pointer.pressed && taps() > tapsBefore) {
        ++taken;
        takenUnderTheLock += lockAfter_.at(pointer.madeAfter);
      }
      lockAfter_[world.input().frame()] = game_.isLocked();
    };
  }
  LockWatch(const LockWatch&) = delete;
  LockWatch& operator=(const LockWatch&) = delete;
  ~LockWatch() { game_.runFrame = &World::frame; }

  int taken = 0;
  int takenUnderTheLock = 0;

 private:
  int taps() const { return game_.timesHeard("UI/Button") + game_.timesHeard("SelectShip/SelectShip"); }

  Game& game_;
  std::map<std::uint64_t, bool> lockAfter_;  // by frame
};

// A child taps on faster than frames come: the taps wait their turn, and those made under the lock are dropped however
// late they reach the buttons, but one made once it is free still counts. Through a change the lock holds for seconds;
// after the site button for an eighth of one, which at a low frame rate can come and go twice while a press waits.
TEST(SceneChange, ABurstOfTapsUnderTheLockIsNeverTakenHoweverLateItArrives) {
  constexpr double kChange = 2.7;  // seconds from a tap until the lock is free
  const struct {
    const char* scene;
    const char* button;
    const char* next;
    const char* afterAFreshTap;  // on the same spot, which the ship of the choice takes
  } changes[]{{"levelDrown", "buttonBack", "levelSea", "mainMenu"},
              {"mainMenu", "buttonPlay", "selectShip", "talkStart"}};
  for (const int fps : {10, 20, 60}) {
    for (const auto& [scene, button, next, afterAFreshTap] : changes) {
      for (const bool isTappedOnceFree : {false, true}) {
        SCOPED_TRACE(testing::Message() << scene << " at " << fps << " frames a second"
                                        << (isTappedOnceFree ? ", and a tap once the lock is free" : ""));
        Game game({.scene = scene, .fps = fps});
        const LockWatch watch(game);
        const Vec2 at = game.object(button).position();
        game.press(at);
        while (game.isLocked()) game.press(at);  // a press lets the last go: two events a frame, so a queue builds
        if (isTappedOnceFree) game.tap(at);
        game.wait(kChange + 1);
        EXPECT_EQ(game.scene(), isTappedOnceFree ? afterAFreshTap : next);
        EXPECT_EQ(watch.taken, isTappedOnceFree ? 2 : 1);
        EXPECT_EQ(watch.takenUnderTheLock, 0);
      }
    }
  }

  // Presses on the site button (s), elsewhere on the sea (a), and small moves of the finger on the button (m). In each
  // of these, at a low frame rate, a press made under the lock of one tap waits while that lock ends and the lock of
  // the next tap comes and goes.
  const char* const bursts[]{"aasmsms",  "smssmsms", "maasmsms", "smasmsms", "amasmsms",
                             "ssmsmsms", "samsmsms", "aamsmsms", "aasmsmsm"};
  for (const int fps : {10, 12, 16, 17, 20, 60}) {
    for (const std::string_view burst : bursts) {
      SCOPED_TRACE(testing::Message() << burst << " at " << fps << " frames a second");
      Game game({.scene = "mainMenu", .fps = fps});
      game.wait(1);
      const LockWatch watch(game);
      const Vec2 site = game.object("buttonSite").position();
      for (const char event : burst) {
        if (event == 's') game.press(site);
        if (event == 'a') game.press({-0.5f, 0});
        if (event == 'm') game.move(site + Vec2{0.02f, -0.02f});
      }
      game.release();
      game.wait(1);
      EXPECT_GE(watch.taken, 1) << "the first press on the button is made while the lock is free";
      EXPECT_EQ(watch.takenUnderTheLock, 0);
    }
  }

  // Exit and Rate open a dialog as their squeeze ends and the lock comes free. A press made at any frame of the squeeze
  // answers nothing, even one that waits behind another until the dialog is up; a press made on the dialog does.
  const struct {
    const char* button;
    const char* answer;
  } dialogs[]{{"buttonExit", "dialogYes"}, {"buttonRate", "star5"}};
  const auto answered = [](Game& game) {
    return game.world().application().isQuitting() || !game.world().application().takeUrls().empty();
  };
  for (const auto& [button, answer] : dialogs) {
    const Vec2 answerAt = [button, answer] {
      Game game({.scene = "mainMenu"});
      game.tap(game.object(button).position());
      game.wait(0.5);
      return game.object(answer).position();
    }();
    for (const int fps : {10, 16, 30, 60, 120}) {
      for (const bool isBehindAnother : {false, true}) {
        for (int frames = 0;; ++frames) {
          SCOPED_TRACE(testing::Message() << "a press on " << answer << " after " << button << ", " << frames
                                          << " frames into its squeeze at " << fps << " frames a second"
                                          << (isBehindAnother ? ", behind another" : ""));
          Game game({.scene = "mainMenu", .fps = fps});
          game.wait(0.5);
          game.press(game.object(button).position());
          for (int frame = 0; frame < frames; ++frame) game.step();
          if (isBehindAnother) game.press({1, 0.3f});
          if (!game.isLocked()) break;
          game.press(answerAt);
          game.release();
          game.wait(0.5);
          EXPECT_FALSE(answered(game));
          EXPECT_NE(game.find(answer), nullptr) << "the dialog is up";
          game.tap(answerAt);
          game.wait(0.5);
          EXPECT_TRUE(answered(game)) << "a tap made on the dialog answers it";
        }
      }
    }
  }

  // A press made while a dialog is up goes to that dialog or to nothing: the second tap of a double tap on No arrives
  // once the dialog has closed, and Play, under it, must not take it.
  for (const int fps : {10, 30, 60}) {
    SCOPED_TRACE(testing::Message() << "a double tap on No at " << fps << " frames a second");
    Game game({.scene = "mainMenu", .fps = fps});
    game.wait(0.5);
    game.tap(game.object("buttonExit").position());
    game.wait(0.3);
    const Vec2 no = Vec2(game.object("dialogNo").position()) + Vec2{0.12f, 0.03f};
    ASSERT_TRUE(game.object("dialogNo").find<Collider>()->overlaps(no));
    ASSERT_TRUE(game.object("buttonPlay").find<Collider>()->overlaps(no)) << "Play lies under No";
    game.press(no);
    game.press(no);
    game.release();
    game.wait(3);
    EXPECT_EQ(game.find("quitDialog"), nullptr);
    EXPECT_EQ(game.scene(), "mainMenu");
    EXPECT_EQ(game.timesHeard("UI/Button"), 1) << "Exit alone";
  }
}

TEST(SceneChange, BackLeadsFromAStopToTheHubAndFromAnywhereElseToTheMenu) {
  const std::pair<const char*, const char*> cases[]{{"selectShip", "mainMenu"}, {"talkStart", "mainMenu"},
                                                    {"levelSea", "mainMenu"},   {"talkEndBox0", "mainMenu"},
                                                    {"levelDrown", "levelSea"}, {"talkOctopusEnd", "levelSea"}};
  for (const auto& [from, to] : cases) {
    Game game({.scene = from});
    game.goBack();
    EXPECT_THAT(game.roots(), ElementsAre(to)) << from;
  }
}

TEST(SceneChange, BackInTheMenuOnlyFreesTheLock) {
  Game game({.scene = "mainMenu"});
  C_GameScenes::f_SetIsClicked(true);
  C_Core::f_ClickButton(C_Enums::Button::Back);
  EXPECT_FALSE(game.isLocked());
  EXPECT_FALSE(game.waitUntil([&] { return game.isLocked(); }, 3));
}

TEST(SceneChange, TheFirstRequestIsTheOneThatHappensAndTheFadeNeverStartsOver) {
  for (const double delay : {0.0, 0.5, 1.5}) {
    SCOPED_TRACE(testing::Message() << "second request after " << delay << " s");
    Game game({.scene = "selectShip"});
    C_GameScenes::f_ChangeScene(selectShip, mainMenu, kReturning, kCompleted);
    bool isAsked = false;
    double switched = 0;
    float cover = 0;
    bool isEverLighter = false;
    while (game.isLocked() && game.time() < 4) {
      if (!isAsked && game.time() >= delay) {
        isAsked = true;
        C_GameScenes::f_ChangeScene(C_GameScenes::f_GetSceneType(), talkEnd, kFirstTime, kCompleted);
      }
      game.step();
      const float now = game.find("fader") ? game.object("fader").find<Renderer>()->color.a : 0;
      isEverLighter = isEverLighter || (switched == 0 && now < cover);
      cover = std::max(cover, now);
      if (switched == 0 && game.scene() != "selectShip") switched = game.time();
    }
    EXPECT_FALSE(isEverLighter);
    EXPECT_NEAR(switched, 1.55, 0.05);
    EXPECT_NEAR(game.time(), 2.55, 0.05) << "the lock is free";
    game.wait(3);
    EXPECT_THAT(game.roots(), ElementsAre("mainMenu"));
    EXPECT_FALSE(game.isLocked());
  }
}

TEST(SceneChange, TheNewSceneMayAskForItsOwnChangeWhileTheScreenClears) {
  Game game({.scene = "selectShip"});
  C_GameScenes::f_ChangeScene(selectShip, mainMenu, kReturning, kCompleted);
  ASSERT_TRUE(game.waitForScene("mainMenu", 2));
  game.wait(0.2);  // the scene asks before the sounds' fade would outlast the screen's
  C_GameScenes::f_ChangeScene(mainMenu, talkEnd, kFirstTime, kCompleted);
  float cover = game.object("fader").find<Renderer>()->color.a;
  while (game.scene() == "mainMenu") {
    game.step();
    const float now = game.object("fader").find<Renderer>()->color.a;
    EXPECT_GT(now, 0) << "the screen stays partly covered";
    EXPECT_LT(std::abs(now - cover), 0.05f) << "the cover turns about, with no jump";
    cover = now;
  }
  EXPECT_TRUE(game.isLocked());
  ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, 2));
  EXPECT_THAT(game.roots(), ElementsAre("talkEnd"));
}

TEST(SceneChange, AnotherMusicGroupCrossFadesAndTalkEndHasNone) {
  Game game({.scene = "mainMenu"});
  C_GameScenes::f_ChangeScene(mainMenu, levelSea, kFirstTime, kCompleted);
  game.wait(1.55 + 1);
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk") && game.isSounding("BG/SeaLost"));
  game.wait(1.2);
  EXPECT_FALSE(game.isSounding("BG/MenuSelectTalk"));

  C_GameScenes::f_ChangeScene(levelSea, talkEnd, kFirstTime, kCompleted);
  game.wait(4);
  EXPECT_FALSE(game.isSounding("Audio/BG/"));
  game.goBack();
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk"));
}

}  // namespace
}  // namespace tests
