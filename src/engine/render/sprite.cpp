#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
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
  if (!isStrip || place.x.x == 0) {
    addPiece(list, tile, place);
    return;
  }

  // However thin the tiles, no more are laid than the widest screen has pixels across: beyond that, one piece that
  // spans the view stands in for them. Not finite where a tile has no width.
  const float width = tile.size().x;
  const float tilesAcross = list.view().size().x / std::abs(width * place.x.x);
  const auto localX = [&](float worldX) { return (worldX - place.origin.x) / place.x.x; };
  if (!(tilesAcross <= Screen::kLargestSide)) {
    const auto [left, right] = std::minmax({localX(list.view().min.x), localX(list.view().max.x)});
    addPiece(list, {{left, tile.min.y}, {right, tile.max.y}}, place);
    return;
  }
  const auto tileAt = [&](float worldX) { return static_cast<int>(std::floor((localX(worldX) - tile.min.x) / width)); };
  const auto [first, last] = std::minmax({tileAt(list.view().min.x), tileAt(list.view().max.x)});
  for (int i = first; i <= last; ++i) addPiece(list, tile.moved({width * static_cast<float>(i), 0}), place);
}

void Sprite::addPiece(DrawList& list, const Rect& piece, const Affine& place) const {
  list.add(*picture, piece, place, color);
  // A span of texels, not a line of none: SDL's software renderer fills a line of none with the plain tint.
  const Rect bottomRow{picture->uv.min, {picture->uv.max.x, picture->uv.min.y + picture->texel.y}};
  if (skirt > 0)
    list.add(picture->page, bottomRow, {piece.min - Vec2{0, skirt}, {piece.max.x, piece.min.y}}, place, color);
}

}  // namespace engine
