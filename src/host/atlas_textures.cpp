#include "host/atlas_textures.h"

#include <SDL_image.h>

#include <cstdint>
#include <string_view>

#include "engine/platform/small_file.h"

namespace host {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Filtering premultiplied pixels keeps the colour of transparent ones out of the edges.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Whether a PNG file says that it holds a picture of the page's size. It is asked before decoding, since a small
/// file can claim a picture of gigabytes.
bool claimsPageSize(std::string_view png, const engine::AtlasPage& page) {
  constexpr size_t kHeaderAt = 12;  // bytes: after the signature and the header's length
  constexpr size_t kSizeAt = 16;    // width and height, 4 bytes each, the high byte first
  constexpr size_t kSizeEnd = 24;
  if (png.size() < kSizeEnd || png.substr(kHeaderAt, 4) != "IHDR") return false;
  const auto number = [png](size_t at) {
    std::uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  return number(kSizeAt) == static_cast<std::uint32_t>(page.width) &&
         number(kSizeAt + 4) == static_cast<std::uint32_t>(page.height);
}

Owned<SDL_Surface> decode(const engine::AtlasPage& page, bool premultiply) {
  const engine::SmallFile read = engine::readBoundedFile(page.file, engine::Art::kLargestPage);
  const bool fits = read.outcome == engine::SmallFile::Outcome::read && claimsPageSize(read.text, page);
  const Owned<SDL_Surface> file(
      fits ? IMG_Load_RW(SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size())), 1) : nullptr);
  Owned<SDL_Surface> pixels(file ? SDL_ConvertSurfaceFormat(file.get(), kFormat, 0) : nullptr);
  if (!pixels || pixels->w != page.width || pixels->h != page.height) {
    throw std::runtime_error(page.file.string() + " is missing or damaged");
  }
  if (premultiply) {
    SDL_PremultiplyAlpha(pixels->w, pixels->h, kFormat, pixels->pixels, pixels->pitch, kFormat, pixels->pixels,
                         pixels->pitch);
  }
  return pixels;
}

}  // namespace

AtlasTextures::AtlasTextures(SDL_Renderer& renderer, const std::vector<engine::AtlasPage>& pages)
    : renderer_(renderer), premultiplied_(SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  IMG_Init(IMG_INIT_PNG);  // before any thread, since loading would otherwise do it unguarded
  for (const engine::AtlasPage& page : pages) pages_.push_back({page});
}

void AtlasTextures::beginDecoding(Page& page) const {
  if (!page.texture && !page.pixels.valid()) {
    page.pixels = std::async(std::launch::async, decode, page.source, premultiplied_);
  }
}

SDL_Texture& AtlasTextures::texture(int number) {
  Page& page = pages_.at(static_cast<size_t>(number));
  if (page.texture) return *page.texture;

  beginDecoding(page);
  const Owned<SDL_Surface> pixels = page.pixels.get();
  page.texture.reset(SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
  if (!page.texture) throw sdlError(page.source.file.string() + " does not fit on the graphics card");
  SDL_UpdateTexture(page.texture.get(), nullptr, pixels->pixels, pixels->pitch);
  SDL_SetTextureBlendMode(page.texture.get(), premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
  return *page.texture;
}

void AtlasTextures::loadInBackground() {
  for (Page& page : pages_) beginDecoding(page);
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].texture || pages_[i].pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    texture(static_cast<int>(i));
    return;
  }
}

}  // namespace host
