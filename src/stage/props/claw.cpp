/*
 * Builds a claw from a hub sprite and two jaw sprites that share one bolt, and hands both jaw
 * objects to the `Jaws` component that callers get back.
 */
#include "stage/props/claw.h"

namespace stage {

Jaws& addClaw(Object& parent, Sorting sorting, Place place) {
  constexpr Place kBolt{.at = px(0, 24)};
  Object& claw = addObject(parent, "claw", place);
  addSprite(claw, "ship/claw/hub", {sorting.layer, sorting.order + 1});
  return claw.add<Jaws>({.mh_objLeftHook = addSprite(claw, "ship/claw/leftJaw", sorting, kBolt).object(),
                         .mh_objRightHook = addSprite(claw, "ship/claw/rightJaw", sorting, kBolt).object(),
                         .m_hookMaxAngle = 38});
}

}  // namespace stage
