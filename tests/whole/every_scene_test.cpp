// What must hold for every scene of a voyage.

#include "playtest/look.h"
#include "shell/common/scene_type.h"
#include "shell/scene_table.h"
#include "shell/voyage/db.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;

constexpr double kLongestScene = 240;  // seconds
constexpr int kNarrowWidth = 1024, kWideWidth = 1792, kHeight = 768;

std::vector<SceneType> scenesExcept(std::initializer_list<SceneType> left) {
  std::vector<SceneType> scenes;
  for (size_t i = 0; i < kSceneCount; ++i) {
    if (std::ranges::count(left, static_cast<SceneType>(i)) == 0) scenes.push_back(static_cast<SceneType>(i));
  }
  return scenes;
}

std::string sceneName(const testing::TestParamInfo<SceneType>& info) { return std::string(nameOf(info.param)); }

using Finishing = testing::TestWithParam<SceneType>;

TEST_P(Finishing, WithEveryShipOnNarrowAndWideScreensPromptlyAndAfterHints) {
  const std::string scene(nameOf(GetParam()));
  for (int run = 0; run < 2 * static_cast<int>(kShipCount); ++run) {
    const int ship = run / 2;
    const int width = run % 2 ? kWideWidth : kNarrowWidth;
    const bool isPatient = run / 2 % 2 != run % 2;
    SCOPED_TRACE(testing::Message() << "--seed " << run << " --ship " << ship << " --size " << width << 'x' << kHeight
                                    << (isPatient ? ", dawdling" : ""));
    Game game({.seed = run, .width = width, .height = kHeight, .scene = scene, .ship = ship});
    game.autoplayer().style.isPatient = isPatient;
    ASSERT_TRUE(game.play(kLongestScene));
    EXPECT_THAT(game.roots(), testing::ElementsAre(nameOf(factsOf(GetParam()).leadsTo.value())));
  }
}

// The hub leads to a stop of its own choosing, and talkEnd nowhere.
INSTANTIATE_TEST_SUITE_P(Scene, Finishing, testing::ValuesIn(scenesExcept({levelSea, talkEnd})), sceneName);

/// Enters a scene with the dice set, and describes what is on show at moments of the autoplayer's visit.
std::vector<std::vector<playtest::Sight>> visit(Game& game, SceneType scene) {
  game.world().random() = game.world().cosmeticRandom() = Random(1);
  C_db::f_Set({0, 10, 20, 30, 40, 50});  // each voyage flips the variants of the next
  game.jumpTo(scene, ShipType::ship_1, scene == talkEndBox1 ? BoxType::box_1 : BoxType::box_0);
  std::vector<std::vector<playtest::Sight>> moments;
  for (const double seconds : {0.05, 1.0, 4.0, 6.0, 10.0}) {
    if (game.play(seconds)) break;
    auto& sights = moments.emplace_back(playtest::look(game.world()));
    std::ranges::stable_sort(sights, {}, &playtest::Sight::name);  // re-parenting changes the order of siblings
  }
  return moments;
}

bool looksTheSame(const playtest::Sight& a, const playtest::Sight& b) {
  constexpr float kTolerance = 0.002f;
  return std::tie(a.name, a.picture, a.animation) == std::tie(b.name, b.picture, b.animation) &&
         a.touch.has_value() == b.touch.has_value() && distance2D(a.position, b.position) < kTolerance &&
         distance2D(a.scale, b.scale) < kTolerance && std::abs(a.alpha - b.alpha) < kTolerance &&
         std::abs(std::remainder(a.rotation - b.rotation, 360.0f)) < 100 * kTolerance;
}

std::string describe(const playtest::Sight& s) {
  return (testing::Message() << s.name << ' ' << s.picture << ' ' << s.animation << " at "
                             << testing::PrintToString(s.position) << " turned " << s.rotation << " scale "
                             << testing::PrintToString(s.scale) << " alpha " << s.alpha
                             << (s.touch ? " touchable" : ""))
      .GetString();
}

using Reentering = testing::TestWithParam<SceneType>;

TEST_P(Reentering, AfterBackAtAnyMomentPlaysAsTheFirstTime) {
  const SceneType scene = GetParam();
  const auto expected = [scene] {
    Game fresh({.scene = "mainMenu", .ship = 1});
    fresh.step();  // a scene is entered within a frame, and its motions take their first step in it
    return visit(fresh, scene);
  }();

  // The scene runs on for 1.7 s after Back, so the moment it is really left lies that much later.
  for (double moment = 0.3; moment < kLongestScene; moment = moment * 1.35 + 0.9) {
    SCOPED_TRACE(testing::Message() << "Back after " << moment << " s");
    Game game({.seed = static_cast<int>(moment * 10), .scene = std::string(nameOf(scene)), .ship = 1});
    if (game.play(moment) || game.isLocked() || (scene == talkEnd && moment > 30)) break;
    game.goBack();
    EXPECT_FALSE(game.isSounding("Audio/LP/") || game.isSounding("Audio/VC/"));

    const auto found = visit(game, scene);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      const auto [was, is] = std::ranges::mismatch(expected[i], found[i], looksTheSame);
      ASSERT_TRUE(was == expected[i].end() && is == found[i].end())
          << "at look " << i << "\n  first: " << (was == expected[i].end() ? "nothing" : describe(*was))
          << "\n  again: " << (is == found[i].end() ? "nothing" : describe(*is));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, Reentering, testing::ValuesIn(scenesExcept({mainMenu})), sceneName);

using Leaving = testing::TestWithParam<SceneType>;

// Nothing that takes a tap is drawn over Back in any scene: not the areas of swipes and drags, nor what a child moves.
TEST_P(Leaving, BackAnswersFromTheStartAndInPlay) {
  const SceneType scene = GetParam();
  const bool isOfAStop = !std::ranges::count(
      std::initializer_list{selectShip, talkStart, levelSea, talkEnd, talkEndBox0, talkEndBox1}, scene);
  for (const double played : {0.1, 1.5, 4.0}) {
    SCOPED_TRACE(testing::Message() << "after " << played << " s of play");
    Game game({.seed = 2, .scene = std::string(nameOf(scene))});
    if (game.play(played)) break;  // the ship is chosen quickly
    game.goBack();
    EXPECT_THAT(game.roots(), testing::ElementsAre(isOfAStop ? "levelSea" : "mainMenu"));
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, Leaving, testing::ValuesIn(scenesExcept({mainMenu})), sceneName);

}  // namespace
}  // namespace tests
