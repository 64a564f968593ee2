/*
 * Turns a press below the anchor into a throw: it aims the rope, then passes the distance to the
 * subclass's f_ScaleRope(). That override has to raise m_isScaling, since update() relies on the
 * flag to ignore presses while the rope is out.
 */
#include "games/helping/aimed_rope.h"

#include "shell/celebration/ending_fx.h"
#include "shell/common/motions.h"
#include "shell/game_scenes.h"

namespace game {

void AimedRope::resetRope() {
  m_isScaling = false;
  mh_objRopeTransf.setLocalScale({1, 0, 1});
  mh_objRopeTransf.setRotation(kNoRotation);
}

bool AimedRope::isCelebrating() { return C_GameScenes::f_GetEndingFX().f_GetState(); }

void AimedRope::update() {
  if (!pointer().pressed || m_isScaling || isCelebrating()) return;
  if (pointer().position.y >= mh_objRopeTransf.position().y) return;
  // A new number ends a carry() left over from the previous throw, even if m_isScaling is already
  // up again.
  ++throwNumber_;
  f_SetRotation();
  f_ScaleRope(f_GetDistance());
}

float AimedRope::f_GetAngle() const { return aimAngle(mh_objRopeTransf.position(), aim()); }

Vec2 AimedRope::aim() const {
  // With a half width of 5 and a margin of 1, a tap at x = 4.6 is aimed at x = 4.
  const float side = screen().halfWidth() - m_edgeMargin;
  return {std::clamp(pointer().position.x, -side, side), pointer().position.y};
}

Routine AimedRope::stretch(float ropeScale) {
  const Vec3 target{1, ropeScale, 1};
  while (distance2D(mh_objRopeTransf.localScale(), target) > kArrived) {
    mh_objRopeTransf.setLocalScale(moveTowards(mh_objRopeTransf.localScale(), target, m_speed * frameTime()));
    co_await nextFrame();
  }
  // The loop stops within kArrived of the target, so the exact scale is set here.
  mh_objRopeTransf.setLocalScale(target);
}

}  // namespace game
