/*
 * Puts up the crane at the berth's scale, but hangs the rope from a separate object under `root`,
 * so that the scale does not stretch it.
 */
#include "stage/props/davit.h"

namespace stage {

Davit addDavit(Object& root, const Berth& berth, float ropeLength) {
  constexpr Vec2 kPulley = px(425, -166);  // in a ship's own units
  Object& davit = addObject(root, "davit", {.at = berth.at, .scale = berth.scale});
  addSprite(davit, "ship/davit/winch", {Layer::Bear, -1});
  addSprite(davit, "ship/davit/boom", {Layer::ShipFront, 1});
  addSprite(davit, "ship/davit/pulley", {kTackleLayer, 5}, {.at = kPulley});

  // This must match the place of the pulley sprite above, whose parent applies the berth's
  // position and scale by itself.
  Object& pulley = root.addChild("anchor", berth.at + kPulley * berth.scale);
  Sprite& rope = addSprite(pulley, "drown/rope", {kTackleLayer, -1});
  const float halfWidth = rope.picture->bounds.size().x / 2;
  rope.area = Rect{{-halfWidth, -ropeLength}, {halfWidth, 0}};
  return {.pulley = pulley, .rope = rope.object(), .ropeEnd = rope.object().addChild("ropeEnd", {0, -ropeLength})};
}

}  // namespace stage
