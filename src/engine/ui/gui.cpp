/*
 * Each `button` call answers from the current pointer and records itself; `lateUpdate` then hands
 * that record to `addQuads`, so what is no longer called vanishes.
 */
#include "engine/ui/gui.h"

#include "engine/assets/art.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr Color kFace = rgb(0x2a5590, 0.9f);
constexpr Color kFaceDown = rgb(0xff9f1c);
constexpr float kGap = 0.008f;  // world units left around each button
constexpr float kCaptionSize = 0.08f;

}  // namespace

bool Gui::button(int x, int y, int width, int height, std::string_view caption) {
  // Pixel rows run downwards, so the world's lower corner comes from the bottom edge: y 10 and
  // height 40 give row 50.
  const Rect area{screen().toWorld({x, y + height}), screen().toWorld({x + width, y})};
  // Stored before the test, so a press and release within one frame still count.
  if (pointer().pressed) pressedAt_ = pointer().position;
  const bool touched = area.contains(pressedAt_) && area.contains(pointer().position);
  called_.push_back({area, caption, touched && pointer().held});
  return touched && pointer().released;
}

void Gui::lateUpdate() {
  shown_.swap(called_);
  called_.clear();
}

void Gui::addQuads(DrawList& list) const {
  for (const Button& button : shown_) {
    list.add(face_, button.area.grown(-kGap), {}, button.isDown ? kFaceDown : kFace);
    addText(list, world().art().font(), button.caption, {.size = kCaptionSize}, {.origin = button.area.centre()});
  }
}

}  // namespace engine
