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
  const SDL_Color color = toBytes(quad.color, textures_.isPremultiplied());
  // SDL's software renderer finds a rectangle's texels by cutting uv times the page's size to whole numbers, and a
  // product just short of a whole one would give the texel before it. A 64th of a texel, which no filtering shows,
  // is nudge enough.
  constexpr float kNudge = 1.0f / 64;  // texels
  const engine::Rect uv = quad.uv.moved(kNudge / pageSizes_.at(static_cast<size_t>(quad.page)));
  const SDL_FPoint uvs[]{{uv.min.x, uv.min.y}, {uv.max.x, uv.min.y}, {uv.max.x, uv.max.y}, {uv.min.x, uv.max.y}};

  const int first = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < quad.corners.size(); ++i) {
    const Vec2 exact = (quad.corners[i] - topLeft) * pixelsPerUnit;
    const Vec2 pixel = snapsToPixels_ ? glm::round(exact) : exact;
    vertices_.push_back({{pixel.x, pixel.y}, color, uvs[i]});
  }
  // SDL's software renderer copies two triangles as one upright rectangle, with filtering, only when they share the
  // diagonal that falls from the rectangle's top left to its bottom right. Split along the other one, a picture
  // stretched across the screen comes out as bands or not at all; OpenGL draws either split alike.
  const SDL_FPoint& from = vertices_[first].position;
  const SDL_FPoint& to = vertices_[first + 2].position;
  constexpr std::array<int, 6> kAlongFirst{0, 1, 2, 0, 2, 3};
  constexpr std::array<int, 6> kAlongSecond{1, 2, 3, 1, 3, 0};
  for (const int corner : (to.x - from.x) * (to.y - from.y) > 0 ? kAlongFirst : kAlongSecond)
    indices_.push_back(first + corner);
}

void Painter::flush(int page) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(&window_.renderer(), &textures_.texture(page), vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace host
