/*
 * Lets the toddler play for 180 seconds with each seed from 0 to 7 and expects no failure to be
 * reported.
 */
#include "playtest/toddler.h"

#include "support/game.h"

namespace tests {
namespace {

using Toddler = testing::TestWithParam<int>;

TEST_P(Toddler, BreaksNothingAndTheVoyageCanStillBeFinished) {
  constexpr double kShortRun = 180;  // seconds
  EXPECT_EQ(playtest::letToddlerPlay(assets(), static_cast<std::uint64_t>(GetParam()), kShortRun).failure, "");
}

INSTANTIATE_TEST_SUITE_P(Seed, Toddler, testing::Range(0, 8));

}  // namespace
}  // namespace tests
