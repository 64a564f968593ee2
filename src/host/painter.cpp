#include "host/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace host {
namespace {

using engine::Vec2;

SDL_Color toBytes(engine::Color color, bool premultiply) {
  color = glm::clamp(color, 0.0f, 1.0f);
  if (premultiply) color *= engine::Color{color.a, color.a, color.a, 1};
  const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Whether each side of a quad, in pixels, is upright or level to within a pixel.
bool isUpright(const Painter::Corners& pixels) {
  constexpr float kPixel = 1;
  return std::abs(pixels[0].y - pixels[1].y) <= kPixel && std::abs(pixels[3].y - pixels[2].y) <= kPixel &&
         std::abs(pixels[0].x - pixels[3].x) <= kPixel && std::abs(pixels[1].x - pixels[2].x) <= kPixel;
}

/// The part of a quad that lies within `room`, as the fractions of its sides from its first corner that bound it; none
/// where it misses `room`. A quad is a parallelogram, so each point of it is its first corner and a share of each side.
std::optional<engine::Rect> partWithin(const Painter::Corners& pixels, const engine::Rect& room) {
  const glm::mat2 sides{pixels[1] - pixels[0], pixels[3] - pixels[0]};
  constexpr engine::Rect kWhole{{0, 0}, {1, 1}};
  if (std::abs(glm::determinant(sides)) < 1) return kWhole;  // less than a pixel's area, which costs nothing
  const glm::mat2 toShares = glm::inverse(sides);
  engine::Rect shares{Vec2{INFINITY}, Vec2{-INFINITY}};
  for (const Vec2 corner : {room.min, room.max, Vec2{room.min.x, room.max.y}, Vec2{room.max.x, room.min.y}}) {
    const Vec2 share = toShares * (corner - pixels[0]);
    shares = {glm::min(shares.min, share), glm::max(shares.max, share)};
  }
  const engine::Rect part{glm::max(shares.min, kWhole.min), glm::min(shares.max, kWhole.max)};
  if (part.min.x >= part.max.x || part.min.y >= part.max.y) return std::nullopt;
  return part;
}

/// The corners of a part of a quad, by the fractions of its sides that bound it.
Painter::Corners cornersOf(const Painter::Corners& pixels, const engine::Rect& part) {
  const auto at = [&pixels](Vec2 share) {
    return glm::mix(glm::mix(pixels[0], pixels[1], share.x), glm::mix(pixels[3], pixels[2], share.x), share.y);
  };
  return {at(part.min), at({part.max.x, part.min.y}), at(part.max), at({part.min.x, part.max.y})};
}

/// The texels of a part of a quad, at least one along each side where the quad has that many: cut from a picture
/// stretched far, a part may span less than one, and SDL's software renderer fills a span of none with the plain tint.
engine::Rect texelsOf(const engine::Rect& uv, const engine::Rect& part, Vec2 texel) {
  engine::Rect texels{glm::mix(uv.min, uv.max, part.min), glm::mix(uv.min, uv.max, part.max)};
  for (int axis = 0; axis < 2; ++axis) {
    const float low = std::min(uv.min[axis], uv.max[axis]), high = std::max(uv.min[axis], uv.max[axis]);
    float& from = texels.min[axis];
    float& to = texels.max[axis];
    if (std::abs(to - from) >= texel[axis] || high - low < texel[axis]) continue;
    const float middle = std::clamp((from + to) / 2, low + texel[axis] / 2, high - texel[axis] / 2);
    const float half = std::copysign(texel[axis] / 2, uv.max[axis] - uv.min[axis]);
    from = middle - half;
    to = middle + half;
  }
  return texels;
}

/// Such a quad made exactly upright, on whole pixels.
Painter::Corners upright(const Painter::Corners& pixels) {
  const float left = std::round((pixels[0].x + pixels[3].x) / 2), right = std::round((pixels[1].x + pixels[2].x) / 2);
  const float bottom = std::round((pixels[0].y + pixels[1].y) / 2), top = std::round((pixels[3].y + pixels[2].y) / 2);
  return {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
}

}  // namespace

Painter::Painter(Window& window, const engine::Art& art)
    : window_(window), textures_(window.renderer(), art.pages()), snapsToPixels_(window.drawsInSoftware()) {
  for (const engine::AtlasPage& page : art.pages()) pageSizes_.emplace_back(page.width, page.height);
  constexpr size_t kRoom = 16384;
  vertices_.reserve(kRoom);
  indices_.reserve(kRoom);
}

void Painter::present(engine::World& world) {
  paint(world);
  SDL_RenderPresent(&window_.renderer());
  textures_.loadInBackground();
}

bool Painter::saveShot(engine::World& world, const std::string& file) {
  textures_.loadInBackground();
  paint(world);
  const glm::ivec2 size = window_.pixelSize();
  const Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24));
  return shot &&
         SDL_RenderReadPixels(&window_.renderer(), nullptr, shot->format->format, shot->pixels, shot->pitch) == 0 &&
         IMG_SavePNG(shot.get(), file.c_str()) == 0;
}

void Painter::paint(engine::World& world) {
  SDL_Renderer* renderer = &window_.renderer();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  const engine::Rect box = world.screen().letterbox(window_.pixelSize());
  const glm::ivec2 corner = glm::round(box.min);
  const glm::ivec2 size = glm::round(box.size());
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(renderer, &viewport);

  world.draw(list_);
  int page = 0;
  for (const engine::DrawList::Quad& quad : list_.quads()) {
    if (quad.page != page) flush(std::exchange(page, quad.page));
    addQuad(quad, size);
  }
  flush(page);
  SDL_RenderSetViewport(renderer, nullptr);
}

void Painter::addQuad(const engine::DrawList::Quad& quad, Vec2 viewportSize) {
  const engine::Rect& view = list_.view();
  const Vec2 topLeft{view.min.x, view.max.y};
  const Vec2 pixelsPerUnit = viewportSize / view.size() * Vec2{1, -1};
  Corners pixels{};
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (quad.corners[i] - topLeft) * pixelsPerUnit;
  // SDL's software renderer finds a rectangle's texels by cutting uv times the page's size to whole numbers, and a
  // product just short of a whole one would give the texel before it. A 64th of a texel, which no filtering shows,
  // is nudge enough.
  constexpr float kNudge = 1.0f / 64;  // texels
  const engine::Rect uv = quad.uv.moved(kNudge / pageSizes_.at(static_cast<size_t>(quad.page)));
  const SDL_Color color = toBytes(quad.color, textures_.isPremultiplied());
  if (!snapsToPixels_) return addPieces(pixels, uv, color, {1, 1});

  // SDL's software renderer takes time and memory for the whole of what it is handed, however little of it shows. So
  // of a quad that reaches far beyond the view only the part near it is drawn, and a frame costs what the screen
  // shows, however large a picture is. Near, so that the cut, and the rounding of its texels, lies out of sight.
  const engine::Rect nearView{-viewportSize, 2.0f * viewportSize};
  const std::optional<engine::Rect> part = partWithin(pixels, nearView);
  if (!part) return;
  const Corners shown = cornersOf(pixels, *part);
  const engine::Rect shownUv = texelsOf(uv, *part, 1.0f / pageSizes_.at(static_cast<size_t>(quad.page)));

  // That renderer copies an upright rectangle as OpenGL draws it, but its triangles of more than some 100,000 pixels
  // take texels from the wrong place, and larger ones crash it. So a quad that is upright to within a pixel is drawn
  // upright, and any other is cut into pieces small enough.
  if (isUpright(shown)) return addPieces(upright(shown), shownUv, color, {1, 1});
  constexpr float kLargestPiece = 192;  // pixels a side
  const Vec2 sides{std::max(glm::distance(shown[0], shown[1]), glm::distance(shown[3], shown[2])),
                   std::max(glm::distance(shown[0], shown[3]), glm::distance(shown[1], shown[2]))};
  // A part of a quad that is barely more than a line may still reach far; it needs no more pieces than one across.
  const float mostPieces = std::ceil(glm::length(nearView.size()) / kLargestPiece);
  addPieces(shown, shownUv, color,
            glm::clamp(glm::ivec2(glm::ceil(sides / kLargestPiece)), 1, static_cast<int>(mostPieces)));
}

void Painter::addPieces(const Corners& pixels, const engine::Rect& uv, SDL_Color color, glm::ivec2 pieces) {
  // A grid of corners that the pieces share, so that rounded to whole pixels they still meet.
  const int first = static_cast<int>(vertices_.size());
  for (int row = 0; row <= pieces.y; ++row) {
    for (int column = 0; column <= pieces.x; ++column) {
      const Vec2 at = Vec2{column, row} / Vec2(pieces);
      const Vec2 exact = glm::mix(glm::mix(pixels[0], pixels[1], at.x), glm::mix(pixels[3], pixels[2], at.x), at.y);
      const Vec2 pixel = snapsToPixels_ ? glm::round(exact) : exact;
      const Vec2 texel = glm::mix(uv.min, uv.max, at);
      vertices_.push_back({{pixel.x, pixel.y}, color, {texel.x, texel.y}});
    }
  }
  const int stride = pieces.x + 1;
  for (int row = 0; row < pieces.y; ++row) {
    for (int column = 0; column < pieces.x; ++column) {
      const int bottomLeft = first + row * stride + column;
      const std::array<int, 4> corners{bottomLeft, bottomLeft + 1, bottomLeft + 1 + stride, bottomLeft + stride};
      // SDL's software renderer copies two triangles as one upright rectangle, with filtering, only when they share
      // the diagonal that falls from the rectangle's top left to its bottom right. Split along the other one, a
      // picture stretched across the screen comes out as bands or not at all; OpenGL draws either split alike.
      const SDL_FPoint& from = vertices_[static_cast<size_t>(corners[0])].position;
      const SDL_FPoint& to = vertices_[static_cast<size_t>(corners[2])].position;
      constexpr auto kAlongFirst = std::to_array<size_t>({0, 1, 2, 0, 2, 3});
      constexpr auto kAlongSecond = std::to_array<size_t>({1, 2, 3, 1, 3, 0});
      for (const size_t corner : (to.x - from.x) * (to.y - from.y) > 0 ? kAlongFirst : kAlongSecond)
        indices_.push_back(corners[corner]);
    }
  }
}

void Painter::flush(int page) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(&window_.renderer(), &textures_.texture(page), vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace host
