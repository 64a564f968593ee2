/*
 * Implements the small builders from which scenes are put together. Each makes a child object,
 * gives it a component or two and returns what the caller will go on to use. `addObject` applies
 * the place, the sprite and rig builders rest on it, and bands, covers and strips are special
 * sprites. The motion helpers return an empty object whose children are carried along.
 */
#include "stage/props/basics.h"

#include "engine/assets/art.h"
#include "shell/common/ambient.h"
#include "shell/common/scroll_bg.h"
#include "shell/common/widgets.h"

namespace stage {

// Looks in the current world's art, so a world must be current whenever a scene, or a template run
// later, asks for a picture.
const Picture& picture(std::string_view name) { return World::current().art().picture(name); }
const Rig& rig(std::string_view name) { return World::current().art().rig(name); }

Object& addObject(Object& parent, std::string name, Place place) {
  Object& object = parent.addChild(std::move(name), place.at);
  // Mirroring is a negative x scale, so it flips the children and their offsets too.
  object.setLocalScale({place.mirrored ? -place.scale : place.scale, place.scale, 1});
  object.setLocalRotation(turnZ(place.angle));
  return object;
}

Sprite& addSprite(Object& parent, std::string_view pictureName, Sorting sorting, Place place) {
  // The name is what follows the last slash: "drown/crag" gives "crag". Without a slash `rfind`
  // returns `npos`, and adding 1 wraps to 0, which keeps the whole name.
  Sprite& sprite = addBlankSprite(parent, std::string(pictureName.substr(pictureName.rfind('/') + 1)), sorting, place);
  sprite.picture = &picture(pictureName);
  return sprite;
}

Sprite& addBlankSprite(Object& parent, std::string name, Sorting sorting, Place place) {
  // The picture stays null until `addSprite` or a behaviour sets it.
  return addObject(parent, std::move(name), place).add<Sprite>(nullptr, sorting);
}

Skeleton& addRig(Object& parent, std::string_view rigName, Sorting sorting, Place place, std::string_view animation) {
  return addObject(parent, std::string(rigName), place).add<Skeleton>(rig(rigName), sorting, animation);
}

Object& addEdge(Object& root, int side) {
  // Any negative `side` means left; zero counts as right.
  Object& edge = root.addChild(side < 0 ? "leftEdge" : "rightEdge");
  edge.add<C_BorderAuto>({.me_position = side < 0 ? Anchor::MiddleLeft : Anchor::MiddleRight});
  return edge;
}

Sprite& addBand(Object& parent, std::string_view pictureName, Sorting sorting, float bottom, float top) {
  Sprite& band = addSprite(parent, pictureName, sorting);
  band.area = Rect{{-kWidestEdge, bottom}, {kWidestEdge, top}};
  return band;
}

Sprite& addCover(Object& parent, Color color, Sorting sorting) {
  Sprite& cover = addBand(parent, "ui/panel", sorting, -1, 1);
  cover.color = color;
  return cover;
}

Object& addScroller(Object& parent, std::string name, float period, float speed) {
  Object& scroller = parent.addChild(std::move(name));
  scroller.add<C_ScrollBg>({.m_tileSize = period}, ScrollerData{.m_speed = speed});
  return scroller;
}

Sprite& addStrip(Object& parent, std::string_view pictureName, Sorting sorting, Strip strip) {
  // A jump back loses part of one frame's travel, so it comes only after many tiles.
  constexpr float kTilesBetweenJumps = 100;
  // A whole number of tiles, so the pattern looks the same after the jump. A tile 2 units wide
  // gives a period of 200.
  const float period = picture(pictureName).bounds.size().x * kTilesBetweenJumps;
  Sprite& sprite =
      addSprite(addScroller(parent, "strip", period, strip.speed), pictureName, sorting, {.at = {0, strip.y}});
  sprite.isStrip = true;
  sprite.skirt = strip.skirt;
  return sprite;
}

Object& addSway(Object& parent, float range, float time) {
  Object& sway = parent.addChild("sway");
  sway.add<C_CalmWaves>({.m_range = range, .m_time = time});
  return sway;
}

Object& addBob(Object& parent, float range, float time) {
  // The sway moves along its own x axis. The outer turn of 90 degrees makes that axis point up, so
  // an offset of 0.01 to the right becomes 0.01 upwards, and the inner turn of -90 sets the
  // contents upright again. Children must go on the returned inner object.
  return addObject(addSway(addObject(parent, "bob", {.angle = 90}), range, time), "upright", {.angle = -90});
}

}  // namespace stage
