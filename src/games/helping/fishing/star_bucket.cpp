/*
 * Flies the star from its parent's origin to the bucket and credits the catch on landing. The
 * credit comes last in move, so the progress bar grows only once the star has arrived.
 */
#include "games/helping/fishing/star_bucket.h"

#include "games/helping/fishing/fishes_pool.h"
#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Vec3 kSmall = flatScale(0.5f);
constexpr Vec3 kFull{1};
constexpr float kGrowRate = 4;
constexpr float kFlightRate = 1.5f;
constexpr float kFullTurn = 360;

}  // namespace

void C_FishingStarBucket::f_Move() {
  mh_objThis.setActive(true);
  C_Audio::f_PlayFX(Fx::StarToBucket);
  start("move", move());
}

Routine C_FishingStarBucket::move() {
  Object& star = mh_objThis;
  // An earlier flight left the star at the bucket, so it goes home before its start is read.
  star.setLocalPosition(Vec3{0});
  star.setLocalRotation(kNoRotation);
  const Vec2 from = star.position();
  const Vec2 to = mh_objBucketTransf.position();
  const float spin = kFullTurn * static_cast<float>(random().side());

  co_await resize(star, kSmall, kFull, kGrowRate);
  co_await animate(kFlightRate, [&](float step) {
    // One eased value drives all three: at 0.5 the star is half way, at scale 0.75 and turned by
    // 180 degrees.
    const float way = ease::coserp(step);
    star.setPosition2D(lerp(from, to, way));
    star.setLocalScale(lerp(kFull, kSmall, way));
    star.setLocalRotation(turnZ(spin * way));
  });
  hideStar();
  mc_FishingFishesPool->f_IncreaseCompleted();
}

}  // namespace game
