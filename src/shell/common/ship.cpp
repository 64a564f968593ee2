/*
 * Rocks a ship, sails it along x, or keeps it in place while the scenery slides past. Rocking
 * turns the hull and sailing moves the parent, so both can run together. The spray's scale follows
 * whichever motion sets it.
 */
#include "shell/common/ship.h"

#include "shell/common/motions.h"
#include "shell/common/speedo.h"

namespace game {

void Ship::f_StartTilting() {
  // The old rocking has to end before the pose is reset, or two swings would turn the same hull.
  stop("tilt");
  resetPose();
  start("tilt", tilt());
}

void Ship::resetPose() {
  mh_objParent.setPosition(Vec3{0});
  mh_objParent.setLocalScale(Vec3{1});
  mh_objShipTiltTransf.setLocalRotation(kNoRotation);
  mh_objThisTransf.setLocalPosition(Vec3{0});
  mh_objThisTransf.setLocalRotation(kNoRotation);
  setSprayScale(mooring_.sprayScale);
}

void Ship::setSprayScale(float scale) {
  if (mh_splatters) mh_splatters->setLocalScale(flatScale(scale));
}

Routine Ship::tilt() {
  // An angle of 2 swings from -2 to 2, then from 2 to -2, and so on.
  for (float from = -mooring_.tiltAngle;; from = -from) {
    co_await animate(1 / m_tiltTime, [this, from](float step) {
      mh_objThisTransf.setLocalRotation(C_Math::QuaternionSmoothStep(turnZ(from), turnZ(-from), step));
    });
  }
}

Routine Ship::sail(Passage passage) {
  bool hasLeft = false;
  co_await animate(passage.rate, [&](float step) {
    const float way = passage.shape(step);
    mh_objParent.setPosition({lerp(passage.fromX, passage.toX, way), 0, 0});
    mh_objParent.setLocalScale(flatScale(lerp(1, passage.endScale, way)));
    if (passage.spray) setSprayScale(lerp(passage.spray->min, passage.spray->max, way));
    // `exchange` returns the old value, so `leaveScene` is called on the first step past the
    // threshold and not again.
    if (step > passage.leavesAfter && !std::exchange(hasLeft, true)) leaveScene();
  });
}

Routine Ship::cruise(Object& scenery, float endX, float fullSpeed, const C_Speedo& lever, float slowsOver) {
  constexpr float kSlowestPace = 0.33f;
  constexpr float kFullSpray = 1.5f;
  const Vec3 end{endX, scenery.position().y, scenery.position().z};
  for (float left = distance2D(scenery.position(), end); left > kArrived; left = distance2D(scenery.position(), end)) {
    const float pace = std::max(lever.f_GetSpeed(), kSlowestPace);
    // The speed that would brake evenly from full pace at `slowsOver` to nothing at the end.
    const float braking = slowsOver > 0 ? std::sqrt(std::min(left / slowsOver, 1.0f)) : 1;
    // With `slowsOver` at 10 and 2.5 units left, the root of 0.25 gives half speed.
    scenery.setPosition(moveTowards(scenery.position(), end, pace * fullSpeed * braking * frameTime()));
    // The spray follows the lever and not the braking: full pace gives 1.5, the slowest about
    // 1.17.
    setSprayScale(lerp(1, kFullSpray, pace));
    co_await nextFrame();
  }
  scenery.setPosition(end);
}

}  // namespace game
