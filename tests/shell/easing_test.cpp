/*
 * Checks the easing functions of C_Math against values worked out by hand, including inputs
 * outside 0 to 1, where the functions differ.
 */
#include "shell/common/math.h"
#include "support/game.h"

namespace tests {
namespace {

TEST(Easing, GivesTheKnownValues) {
  // Sinerp at 1/3 is 10 * sin(30°) = 5. Beyond the end, Coserp stops at 10, while Lerp at 1.5 goes
  // on to 15. Clerp from 350 to 10 takes the short way over 360.
  const std::pair<float, float> cases[]{
      {C_Math::Sinerp<float>(0, 10, 1.0f / 3), 5},
      {C_Math::Sinerp<float>(0, 10, 2), 0},
      {C_Math::Coserp<float>(0, 10, 2.0f / 3), 5},
      {C_Math::Coserp<float>(0, 10, 2), 10},
      {C_Math::SemiCircle(1, 0.9f, 0.5f), 0.95f},
      {C_Math::SemiCircle(1, 0.9f, 1), 1},
      {C_Math::QuarterCircle(0, 1, 0.5f, false), -std::sqrt(0.75f)},
      {C_Math::Clerp(350, 10, 0.5f), 360},
      {C_Math::Clerp(10, 350, 0.5f), 0},
      {C_Math::Hermite(Vec2{0}, Vec2{32}, 0.25f).y, 5},
      {C_Math::Quadratic(Vec3{0}, Vec3{10}, 0.25f).z, 5},
      {C_Math::Berp(kClear, kWhite, 0.5f).a, 1.0510f},
      {C_Math::SmoothStep(Vec2{3, 9}, 2, 6).x, 0.15625f},
      {C_Math::Lerp(0, 10, 1.5f), 15},
      {C_Math::Bounce(Vec3{0.5f}, 2).z, 0.4888f},
      {C_Math::InertialDamp(10, 2, 0.4f, 0.1f), 8},
      {C_Math::NearestPoint({0, 0, 0}, {2, 0, 0}, {5, 1, 0}).x, 5},
      {C_Math::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {5, 1, 0}).x, 2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(cases[i].first, cases[i].second, 1e-3) << "case " << i;
}

TEST(Easing, RotationsBlendBetweenExactEnds) {
  const Quat from = turnZ(-2), to = turnZ(2);
  EXPECT_EQ(C_Math::QuaternionSmoothStep(from, to, -0.2f), from);
  EXPECT_EQ(C_Math::QuaternionSmoothStep(from, to, 1.5f), to);
  // Halfway, the opposite z parts cancel and w stays as it was, so the result is not normalised.
  EXPECT_EQ(C_Math::QuaternionSmoothStep(from, to, 0.5f), Quat(from.w, 0, 0, 0));

  Quat turned = kNoRotation, derivative{0, 0, 0, 0};
  turned = C_Math::QuaternionSmoothDamp(turned, turnZ(300), derivative, 0.2f, 0.02f);
  // From 0 to 300 degrees the short way is 60 backwards, so the first step lands just below 360.
  EXPECT_GT(eulerAngles(turned).z, 300) << "it takes the shorter way";
}

}  // namespace
}  // namespace tests
