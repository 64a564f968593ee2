/*
 * Fits a view of limited shape into the display once, then uses that shape to place the letterbox
 * in a window and to turn its pixels into world units.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 largestOfShape(float aspect, Vec2 room) {
  return room.x >= room.y * aspect ? Vec2{room.y * aspect, room.y} : Vec2{room.x, room.x / aspect};
}

}  // namespace

Screen::Screen(int displayWidth, int displayHeight) : portrait_(displayHeight > displayWidth) {
  const Vec2 display{displayWidth, displayHeight};
  // A 2400 by 1000 display, 2.4, is held to 21:9 and shows about 2333 by 1000; a 1080 by 1920 one
  // is held to 4:3 and shows 1080 by 810.
  size_ = largestOfShape(std::clamp(display.x / display.y, kNarrowest, kWidest), display);
}

Vec2 Screen::clampToView(Vec2 point) const {
  const Rect shown = view();
  return glm::clamp(point, shown.min, shown.max);
}

Rect Screen::letterbox(Vec2 windowSize) const {
  return Rect::around(windowSize / 2.0f, largestOfShape(halfWidth(), glm::min(windowSize, Vec2{kLargestSide})));
}

Vec2 Screen::toWorld(Vec2 pixel, Vec2 windowSize) const {
  const Rect box = letterbox(windowSize);
  // The box's height spans 2 world units, and y flips because pixels count downwards. In a 1600 by
  // 900 box the top right corner lies (800, -450) from the centre, which gives about (1.78, 1).
  return (pixel - box.centre()) * Vec2{2, -2} / box.size().y;
}

}  // namespace engine
