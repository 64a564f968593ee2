/*
 * Makes the cards, labels and round buttons of which the plugins' views are put together.
 */
#include "stage/services/cards.h"

#include "engine/render/sliced_sprite.h"
#include "engine/render/text.h"

namespace stage {

void addCard(Object& parent, Vec2 size, Sorting sorting, float rim) {
  // The object shrinks by `rim` while the rectangle grows by it, so the card keeps its size and
  // just the rim gets thinner. A width of 1.15 at 0.35 is laid out as about 3.29. `rim` must not
  // be zero.
  addObject(parent, "card", {.scale = rim})
      .add<SlicedSprite>(picture("dialog/card"), Rect::around({}, size / rim), sorting);
}

void addLabel(Object& parent, std::string name, std::string text, Sorting sorting, Label label) {
  const TextStyle style{.size = label.size, .wrapWidth = label.width, .color = rgb(0x6b3a1e)};
  parent.addChild(std::move(name), label.at).add<Text>(std::move(text), style, sorting);
}

Object& addRoundButton(Object& parent, std::string name, std::string_view pictureName, Vec2 at, float radius) {
  Object& button = addSprite(parent, pictureName, kDialogSorting, {.at = at}).object();
  button.name = std::move(name);
  button.add<Collider>(Circle{radius});
  return button;
}

}  // namespace stage
