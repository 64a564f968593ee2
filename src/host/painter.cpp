#include "host/painter.h"

#include <SDL_image.h>

#include <array>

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

  // SDL's software renderer copies an upright rectangle as OpenGL draws it, but its triangles of more than some
  // 100,000 pixels take texels from the wrong place, and larger ones crash it. So a quad that is upright to within a
  // pixel is drawn upright, and any other is cut into pieces small enough.
  if (isUpright(pixels)) return addPieces(upright(pixels), uv, color, {1, 1});
  constexpr float kLargestPiece = 192;  // pixels a side
  const Vec2 sides{std::max(glm::distance(pixels[0], pixels[1]), glm::distance(pixels[3], pixels[2])),
                   std::max(glm::distance(pixels[0], pixels[3]), glm::distance(pixels[1], pixels[2]))};
  addPieces(pixels, uv, color, glm::max(glm::ivec2{1}, glm::ivec2(glm::ceil(sides / kLargestPiece))));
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
