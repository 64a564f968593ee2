#include "host/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

using engine::Vec2;

SDL_Color toBytes(engine::Color color, bool premultiply) {
  color = glm::clamp(color, 0.0f, 1.0f);
  if (premultiply) color *= engine::Color{color.a, color.a, color.a, 1};
  const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// SDL's software renderer finds texels by cutting their positions to whole numbers, and a position just short of a
// whole one would give the texel before it. A 64th of a texel, which no filtering shows, is nudge enough. Past the
// page's edge, though, SDL refuses the whole batch, so no position is nudged beyond it; one that lies beyond it already
// is left as it is, to be refused and told.
constexpr double kNudge = 1.0 / 64;  // texels

/// A position in texels as SDL takes it, as a share of the page's size, nudged away from `towards`'s sign.
float nudged(double texels, double pageSize, double towards = 1) {
  const double at = texels / pageSize, moved = (texels + std::copysign(kNudge, towards)) / pageSize;
  return static_cast<float>(at < 0 || at > 1 ? at : std::clamp(moved, 0.0, 1.0));
}

/// The same for OpenGL, in the floats that it has always been handed.
Vec2 nudged(Vec2 uv, Vec2 pageSize) {
  const Vec2 moved = uv + static_cast<float>(kNudge) / pageSize;
  const auto inPage = [](float at) { return at >= 0 && at <= 1; };
  return {inPage(uv.x) ? std::clamp(moved.x, 0.0f, 1.0f) : uv.x, inPage(uv.y) ? std::clamp(moved.y, 0.0f, 1.0f) : uv.y};
}

/// The largest side of a cell of a turned quad. SDL's software renderer holds a triangle's area, doubled and in
/// quarter pixels, times the place of a texel in an int; past that it takes texels from the wrong place, and crashes.
/// Half a cell of s pixels a side takes 4 s² of it for each texel of the place.
double largestPieceOn(Vec2 pageSize) {
  constexpr double kLargestPiece = 192;      // pixels, where the page allows
  constexpr double kRoom = double{1 << 29};  // of an int's 2^31, over the 4 of each pixel of a cell's side squared
  return std::min(kLargestPiece, std::floor(std::sqrt(kRoom / std::max(pageSize.x, pageSize.y))));
}

/// The texels at a triangle's corners as SDL's software renderer is to be handed them. It cuts each to a whole texel,
/// takes one off those that hold the triangle's highest, and gives each pixel the corners' texels by their weights
/// there, cut to a whole one. Rounded to the nearest, with that one given back, a pixel's texel is within half a texel
/// of OpenGL's, not a texel and a half short of it: magnified and turned, the cells of a picture no longer stand a
/// texel apart. Within the picture's own texels, from `lowest` to `highest`.
std::array<glm::dvec2, 3> handedTexels(const TexelTriangle& triangle, glm::dvec2 lowest, glm::dvec2 highest) {
  std::array<glm::dvec2, 3> texels{};
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = glm::clamp(glm::round(triangle[i].texels), lowest, highest);
  const glm::dvec2 most = glm::max(texels[0], glm::max(texels[1], texels[2]));
  const glm::dvec2 least = glm::min(texels[0], glm::min(texels[1], texels[2]));
  for (glm::dvec2& texel : texels) texel += glm::dvec2(glm::equal(texel, most) && glm::greaterThan(most, least));
  return texels;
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
  const engine::Log& log = world.application().log();
  int page = 0;
  for (const engine::DrawList::Quad& quad : list_.quads()) {
    if (quad.page != page) flush(std::exchange(page, quad.page), log);
    addQuad(quad, size);
  }
  flush(page, log);
  SDL_RenderSetViewport(renderer, nullptr);
}

void Painter::addQuad(const engine::DrawList::Quad& quad, Vec2 viewportSize) {
  const engine::Rect& view = list_.view();
  const Vec2 pageSize = pageSizes_.at(static_cast<size_t>(quad.page));
  const SDL_Color color = toBytes(quad.color, textures_.isPremultiplied());
  if (!snapsToPixels_) {
    const Vec2 topLeft{view.min.x, view.max.y};
    const Vec2 pixelsPerUnit = viewportSize / view.size() * Vec2{1, -1};
    Corners pixels{};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (quad.corners[i] - topLeft) * pixelsPerUnit;
    return addWhole(pixels, {nudged(quad.uv.min, pageSize), nudged(quad.uv.max, pageSize)}, color);
  }

  // In doubles, since a picture that the index allows may reach millions of pixels beyond the view.
  const glm::dvec2 topLeft{view.min.x, view.max.y};
  const glm::dvec2 pixelsPerUnit = glm::dvec2(viewportSize) / glm::dvec2(view.size()) * glm::dvec2{1, -1};
  PixelQuad pixels{.corners = {},
                   .texelsAtFirst = glm::dvec2(quad.uv.min) * glm::dvec2(pageSize),
                   .texelsAtThird = glm::dvec2(quad.uv.max) * glm::dvec2(pageSize)};
  for (size_t i = 0; i < pixels.corners.size(); ++i) {
    pixels.corners[i] = (glm::dvec2(quad.corners[i]) - topLeft) * pixelsPerUnit;
  }
  if (isUpright(pixels)) {
    uprightPieces_.clear();
    cutUpright(pixels, viewportSize, uprightPieces_);
    for (const UprightPiece& piece : uprightPieces_) addUpright(piece, pageSize, color);
    return;
  }
  triangles_.clear();
  cutTurned(pixels, viewportSize, largestPieceOn(pageSize), triangles_);
  // The picture's own texels, which no corner is given past.
  const glm::dvec2 lowest = glm::floor(glm::min(pixels.texelsAtFirst, pixels.texelsAtThird));
  const glm::dvec2 highest = glm::max(glm::ceil(glm::max(pixels.texelsAtFirst, pixels.texelsAtThird)) - 1.0, lowest);
  // Each triangle has corners of its own: two that shared a side and made an upright box, as a cell wholly within the
  // quad does, would be copied as a box from the texels at its corners, unturned.
  for (const TexelTriangle& triangle : triangles_) {
    const std::array<glm::dvec2, 3> texels = handedTexels(triangle, lowest, highest);
    for (size_t i = 0; i < texels.size(); ++i) {
      indices_.push_back(static_cast<int>(vertices_.size()));
      vertices_.push_back({{static_cast<float>(triangle[i].pixel.x), static_cast<float>(triangle[i].pixel.y)},
                           color,
                           {nudged(texels[i].x, pageSize.x), nudged(texels[i].y, pageSize.y)}});
    }
  }
}

void Painter::addWhole(const Corners& pixels, const engine::Rect& uv, SDL_Color color) {
  const int first = static_cast<int>(vertices_.size());
  for (size_t corner = 0; corner < pixels.size(); ++corner) {
    const Vec2 texel{corner == 0 || corner == 3 ? uv.min.x : uv.max.x, corner < 2 ? uv.min.y : uv.max.y};
    vertices_.push_back({{pixels[corner].x, pixels[corner].y}, color, {texel.x, texel.y}});
  }
  const SDL_FPoint& from = vertices_[static_cast<size_t>(first)].position;
  const SDL_FPoint& to = vertices_[static_cast<size_t>(first + 2)].position;
  constexpr auto kAlongFirst = std::to_array({0, 1, 2, 0, 2, 3});
  constexpr auto kAlongSecond = std::to_array({1, 2, 3, 1, 3, 0});
  for (const int corner : (to.x - from.x) * (to.y - from.y) > 0 ? kAlongFirst : kAlongSecond)
    indices_.push_back(first + corner);
}

void Painter::addUpright(const UprightPiece& piece, Vec2 pageSize, SDL_Color color) {
  // SDL's software renderer copies two triangles as one upright box, with filtering, when they share the diagonal that
  // falls from its top left to its bottom right. It takes the texels from the corners at the ends of that diagonal:
  // the first from where the top left one lies, and the number across from the difference, each cut to a whole one.
  const glm::dvec2 from = piece.texelsAtTopLeft, to = piece.texelsAtBottomRight;
  const Vec2 first{nudged(from.x, pageSize.x), nudged(from.y, pageSize.y)};
  const Vec2 last{nudged(to.x, pageSize.x, to.x - from.x), nudged(to.y, pageSize.y, to.y - from.y)};
  const glm::vec2 topLeft(piece.topLeft), bottomRight(piece.bottomRight);
  const int at = static_cast<int>(vertices_.size());
  vertices_.push_back({{topLeft.x, topLeft.y}, color, {first.x, first.y}});
  vertices_.push_back({{bottomRight.x, topLeft.y}, color, {last.x, first.y}});
  vertices_.push_back({{bottomRight.x, bottomRight.y}, color, {last.x, last.y}});
  vertices_.push_back({{topLeft.x, bottomRight.y}, color, {first.x, last.y}});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(at + corner);
}

void Painter::flush(int page, const engine::Log& log) {
  if (vertices_.empty()) return;
  const int drawn =
      SDL_RenderGeometry(&window_.renderer(), &textures_.texture(page), vertices_.data(),
                         static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
  // Told once: a call that fails in one frame fails in the next.
  if (drawn != 0 && !hasToldOfRefusal_) {
    hasToldOfRefusal_ = true;
    log.warning("the renderer refused to draw a run of pictures, which is left out of the frame, and may be again: " +
                std::string(SDL_GetError()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace host
