#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/art.h"
#include "host/sdl.h"

namespace host {

/// The atlas pages as textures. One thread decodes them in the background, a band of rows at a time, and the graphics
/// card takes each band as it comes: no page is ever whole in memory beside the card's own copy, and the first page
/// can be shown at once.
class AtlasTextures {
 public:
  AtlasTextures(SDL_Renderer& renderer, const std::vector<engine::AtlasPage>& pages);
  AtlasTextures(const AtlasTextures&) = delete;
  AtlasTextures& operator=(const AtlasTextures&) = delete;
  ~AtlasTextures();

  /// False only with SDL's software renderer, which lacks the blend mode.
  bool isPremultiplied() const { return premultiplied_; }

  /// Waits for the page if it must. Throws an error naming the file if that is damaged.
  SDL_Texture& texture(int page);
  /// Hands the bands that are ready to the graphics card. Call it once a frame. Throws as `texture` does.
  void loadInBackground();

 private:
  /// Some rows of a page, or word that the page is damaged.
  struct Band {
    size_t page = 0;
    int firstRow = 0;
    int rows = 0;  // none if the page is damaged
    std::vector<std::uint32_t> pixels;
    std::string fault;  // what is wrong with the page, if it is damaged
  };

  struct Page {
    engine::AtlasPage source;
    Owned<SDL_Texture> texture{};
    int rowsLoaded = 0;
  };

  void decodeAll(const std::stop_token& stop);
  /// False if the page is damaged, or the decoder is asked to stop.
  bool decode(size_t page, const std::stop_token& stop);
  /// False if it stopped first.
  bool hand(Band band, const std::stop_token& stop);
  void upload(Band band);
  bool isLoaded(const Page& page) const { return page.rowsLoaded == page.source.height; }

  SDL_Renderer& renderer_;
  bool premultiplied_;
  std::vector<Page> pages_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Band> ready_;  // guarded by `mutex_`
  std::jthread decoder_;    // last, so that it stops before what it uses goes
};

}  // namespace host
