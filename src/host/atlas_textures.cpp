/*
 * Decodes the atlas pages on a thread of its own and uploads them on the thread that calls
 * `texture` or `loadInBackground`. Bands pass between the two through `ready_`, and `changed_`
 * wakes whichever side waits: the decoder for room, the caller for a band. Pages are decoded in
 * order up to the first damaged one, whose fault travels through the same queue and is thrown
 * where it is taken out.
 */
#include "host/atlas_textures.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/platform/small_file.h"
#include "host/png_bands.h"

namespace host {
namespace {

// The bytes of blue, green, red and alpha that the decoder gives, whatever the machine's byte order.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_BGRA32;
// Small beside a page of 56 MB: the bands that wait, and the one being decoded, are all that lie in memory at once.
constexpr size_t kBandBytes = 2 << 20;
constexpr size_t kBandsAhead = 2;

// Filtering premultiplied pixels keeps the colour of transparent ones out of the edges.
SDL_BlendMode premultipliedBlend() {
  // The source's colour already holds its alpha, so it is added whole and only what lies beneath
  // is scaled: white at half alpha comes as 0.5, and over black stays 0.5.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::string sizeOf(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

}  // namespace

// Setting the draw blend mode here only asks whether the renderer can do it; the body sets it to
// none again.
AtlasTextures::AtlasTextures(SDL_Renderer& renderer, const std::vector<engine::AtlasPage>& pages)
    : renderer_(renderer), premultiplied_(SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  for (const engine::AtlasPage& page : pages) pages_.push_back({page});
  // Started last, because the decoder reads `pages_` without a lock and the vector must not grow
  // under it.
  decoder_ = std::jthread([this](const std::stop_token& stop) { decodeAll(stop); });
}

AtlasTextures::~AtlasTextures() {
  // Ends the wait of a decoder whose queue is full, since no one will take another band. The
  // thread is joined as its member is destroyed.
  decoder_.request_stop();
  changed_.notify_all();
}

void AtlasTextures::decodeAll(const std::stop_token& stop) {
  for (size_t number = 0; number < pages_.size(); ++number) {
    if (!decode(number, stop)) return;
  }
}

bool AtlasTextures::decode(size_t number, const std::stop_token& stop) {
  const engine::AtlasPage& page = pages_[number].source;
  const glm::ivec2 size{page.width, page.height};
  const engine::SmallFile file = engine::readBoundedFile(page.file, engine::Art::kLargestPage);
  // The header's size is asked before any row is decoded, since a small file can claim a picture of gigabytes.
  std::optional<PngBands> bands;
  if (file.outcome == engine::SmallFile::Outcome::read) bands.emplace(file.text);
  const auto fail = [&](std::string fault) {
    hand({.page = number, .firstRow = 0, .rows = 0, .pixels = {}, .fault = std::move(fault)}, stop);
    return false;
  };
  const std::string damaged = page.file.string() + " is missing or damaged";
  if (!bands || !bands->isSound()) return fail(damaged);
  if (bands->size() != size) {
    return fail(page.file.string() + " is " + sizeOf(bands->size()) + " pixels where " + page.index.string() +
                " gives " + sizeOf(size) + ": one of them is damaged");
  }

  // A page 2048 pixels wide has rows of 8192 bytes, so a band holds 2097152 / 8192 = 256 of them.
  // A row larger than a whole band would give 0, and the loop would never advance, hence at least
  // 1.
  const int rowsABand = std::max(1, static_cast<int>(kBandBytes / (sizeof(std::uint32_t) * size.x)));
  const int pitch = size.x * static_cast<int>(sizeof(std::uint32_t));
  for (int row = 0; row < size.y; row += rowsABand) {
    Band band{.page = number, .firstRow = row, .rows = std::min(rowsABand, size.y - row), .pixels = {}, .fault = {}};
    band.pixels.resize(static_cast<size_t>(band.rows) * static_cast<size_t>(size.x));
    if (!bands->read(band.pixels)) return fail(damaged);
    if (premultiplied_) {
      SDL_PremultiplyAlpha(size.x, band.rows, kFormat, band.pixels.data(), pitch, kFormat, band.pixels.data(), pitch);
    }
    if (!hand(std::move(band), stop)) return false;
  }
  return true;
}

bool AtlasTextures::hand(Band band, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop ends only the waiting: while there is room the band is still taken, so the decoder may
  // go on until the queue is full.
  if (!changed_.wait(lock, stop, [this] { return ready_.size() < kBandsAhead; })) return false;
  ready_.push_back(std::move(band));
  changed_.notify_all();
  return true;
}

void AtlasTextures::upload(Band band) {
  Page& page = pages_.at(band.page);
  if (band.rows == 0) throw std::runtime_error(band.fault);
  if (!page.texture) {
    page.texture.reset(
        SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, page.source.width, page.source.height));
    if (!page.texture) throw sdlError(page.source.file.string() + " does not fit on the graphics card");
    SDL_SetTextureBlendMode(page.texture.get(), premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect rows{0, band.firstRow, page.source.width, band.rows};
  SDL_UpdateTexture(page.texture.get(), &rows, band.pixels.data(),
                    page.source.width * static_cast<int>(sizeof(std::uint32_t)));
  page.rowsLoaded += band.rows;
}

SDL_Texture& AtlasTextures::texture(int number) {
  Page& page = pages_.at(static_cast<size_t>(number));
  // Bands come in page order, so waiting for a late page uploads the earlier ones on the way.
  while (!isLoaded(page)) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !ready_.empty(); });
    }
    // Outside the block above, since this locks the same mutex, which one thread cannot hold
    // twice.
    loadInBackground();
  }
  return *page.texture;
}

void AtlasTextures::loadInBackground() {
  std::deque<Band> bands;
  {
    const std::scoped_lock lock(mutex_);
    // Taking the whole queue at once keeps the lock short, and the decoder can refill it while the
    // uploads run.
    bands.swap(ready_);
  }
  changed_.notify_all();
  for (Band& band : bands) upload(std::move(band));
}

}  // namespace host
