#include "host/atlas_textures.h"

#include <SDL_image.h>

namespace host {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Filtering premultiplied pixels keeps the colour of transparent ones out of the edges.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Owned<SDL_Surface> decode(const engine::AtlasPage& page, bool premultiply) {
  const Owned<SDL_Surface> file(IMG_Load(page.file.c_str()));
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
