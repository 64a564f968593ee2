#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

Rect Sprite::localBounds() const {
  constexpr float kEndless = 1000;
  if (!picture) return {};
  Rect bounds = drawnArea();
  bounds.min.y -= skirt;
  if (isStrip) bounds = {{-kEndless, bounds.min.y}, {kEndless, bounds.max.y}};
  if (flipX) bounds = {{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}};
  return bounds;
}

void Sprite::addQuads(DrawList& list) const {
  if (!picture) return;
  Affine place = object().toScreenPlane();
  if (flipX) place.x = -place.x;

  const Rect tile = drawnArea();
  const float width = tile.size().x;
  int first = 0;
  int last = 0;
  if (isStrip && place.x.x != 0) {
    const auto tileAt = [&](float worldX) {
      return static_cast<int>(std::floor(((worldX - place.origin.x) / place.x.x - tile.min.x) / width));
    };
    std::tie(first, last) = std::minmax({tileAt(list.view().min.x), tileAt(list.view().max.x)});
  }

  // A span of texels, not a line of none: SDL's software renderer fills a line of none with the plain tint.
  const Rect bottomRow{picture->uv.min, {picture->uv.max.x, picture->uv.min.y + picture->texel.y}};
  for (int i = first; i <= last; ++i) {
    const Rect piece = tile.moved({width * static_cast<float>(i), 0});
    list.add(*picture, piece, place, color);
    if (skirt > 0)
      list.add(picture->page, bottomRow, {piece.min - Vec2{0, skirt}, {piece.max.x, piece.min.y}}, place, color);
  }
}

}  // namespace engine
