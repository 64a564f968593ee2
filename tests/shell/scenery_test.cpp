// The widgets and the ambient scenery, where the menu and the hub use them.

#include "shell/common/ambient.h"
#include "shell/common/widgets.h"
#include "support/game.h"

namespace tests {
namespace {

/// The least and the most that `measure` gives over that many seconds.
Range rangeOf(Game& game, double seconds, const std::function<float()>& measure) {
  // Seeded with a real sample, so a quantity that stays far from zero does not get a false zero as
  // its bound.
  Range range{measure(), measure()};
  for (const double end = game.time() + seconds; game.time() < end; game.step()) {
    range = {std::min(range.min, measure()), std::max(range.max, measure())};
  }
  return range;
}

TEST(Widgets, APulseShrinksByATwentiethAndStopsWhereItIs) {
  Game game({.scene = "mainMenu"});
  auto& pulse = game.the<C_TalkCloudScale>();
  const auto scale = [&pulse] { return pulse.object().localScale().x; };
  const Range pulsing = rangeOf(game, 2.7, scale);
  EXPECT_NEAR(pulsing.min, 0.95f, 0.001f);
  EXPECT_NEAR(pulsing.max, 1, 0.001f);
  pulse.f_StopScale();
  // Equal bounds show that the scale is frozen, and a value under 0.99 that it did not spring back
  // to 1. The 2.7 seconds above must therefore end while the cloud is visibly shrunk.
  const Range stopped = rangeOf(game, 1, scale);
  EXPECT_EQ(stopped.min, stopped.max);
  EXPECT_LT(stopped.max, 0.99f);
}

TEST(Widgets, BordersHoldToTheEdgesOfAnyScreen) {
  for (const int width : {1024, 1792}) {
    Game game({.width = width, .height = 768, .scene = "mainMenu"});
    // The view reaches from -1 to 1 in height, so its side edges lie at width / height: 1024 / 768
    // gives 1.333, 1792 / 768 gives 2.333.
    EXPECT_FLOAT_EQ(game.object("rightEdge").position().x, static_cast<float>(width) / 768);
    EXPECT_FLOAT_EQ(game.object("leftEdge").position().x, -static_cast<float>(width) / 768);
  }
}

TEST(Ambient, WavesSwayEvenlyToBothSides) {
  Game game({.scene = "mainMenu"});
  const auto& waves = game.the<C_CalmWaves>();
  const Range sway = rangeOf(game, 6, [&waves] { return waves.object().localPosition().x; });
  // The range in the data may be negative, which would merely start the sway to the other side.
  EXPECT_NEAR(sway.max, std::abs(waves.sceneData().m_range), 0.0001f);
  EXPECT_NEAR(sway.min, -sway.max, 0.0001f);
}

TEST(Ambient, TheDolphinLeapsOnScheduleAndIsHeardOnlyInView) {
  Game game({.scene = "mainMenu"});
  auto& dolphin = game.the<C_Dolphin>();
  const DolphinData& data = dolphin.sceneData();
  game.wait(data.m_startPause - 0.1);
  EXPECT_EQ(game.timesHeard("Sea/Dolphin"), 0);
  // The clock now stands 0.1 seconds past m_startPause + m_repeatPause, so exactly two leaps have
  // begun.
  game.wait(data.m_repeatPause + 0.2);
  EXPECT_EQ(game.timesHeard("Sea/Dolphin"), 2);
  // Out of view on the right; the third leap falls due in the next wait and must be silent.
  dolphin.object().setPosition({5, 0, 0});
  game.wait(data.m_repeatPause);
  EXPECT_EQ(game.timesHeard("Sea/Dolphin"), 2);
}

TEST(Ambient, AStarDimsAsItShrinksAndBrightensAsItGrows) {
  Game game({.scene = "levelSea"});
  const auto& star = game.the<C_SkyStar>();
  const SkyStarData& data = star.sceneData();
  // The product of both deviations is positive when size and alpha lie on the same side of their
  // defaults, and negative when they disagree. The check for a maximum above 0 rules out a star
  // that does not change at all.
  const Range agreement = rangeOf(game, 12, [&] {
    return (star.object().localScale().x - data.m_scaleDefault) *
           (data.mh_objSpriteRendThis.color.a - data.m_alphaDefault);
  });
  EXPECT_GE(agreement.min, 0);
  EXPECT_GT(agreement.max, 0);
}

}  // namespace
}  // namespace tests
