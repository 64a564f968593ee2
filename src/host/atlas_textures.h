#pragma once

#include <future>
#include <vector>

#include "engine/assets/art.h"
#include "host/sdl.h"

namespace host {

/// The atlas pages as textures. They are decoded in the background, so that the first page can be shown at once.
class AtlasTextures {
 public:
  AtlasTextures(SDL_Renderer& renderer, const std::vector<engine::AtlasPage>& pages);

  /// False only with SDL's software renderer, which lacks the blend mode.
  bool isPremultiplied() const { return premultiplied_; }

  /// Waits for the page if it must. Throws an error naming the file if that is damaged.
  SDL_Texture& texture(int page);
  /// Begins decoding, and hands one page that is ready to the graphics card. Call it once a frame.
  void loadInBackground();

 private:
  struct Page {
    engine::AtlasPage source;
    std::future<Owned<SDL_Surface>> pixels{};
    Owned<SDL_Texture> texture{};
  };

  void beginDecoding(Page& page) const;

  SDL_Renderer& renderer_;
  bool premultiplied_;
  std::vector<Page> pages_;
};

}  // namespace host
