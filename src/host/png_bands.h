#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/math/vector.h"

namespace host {

/// Decodes a PNG file a band of rows at a time, top first, to bytes of blue, green, red and alpha. No more than a band
/// is ever decoded at once, so a large picture need never lie whole in memory. A damaged file is a failure, in the
/// game's words alone: the decoder's own say nothing.
class PngBands {
 public:
  /// Reads the header of `png`, which must outlive this. Interlaced files are refused, as their rows come in passes.
  explicit PngBands(std::string_view png);
  PngBands(const PngBands&) = delete;
  PngBands& operator=(const PngBands&) = delete;
  ~PngBands();

  /// False once the file has shown itself damaged.
  bool isSound() const { return isSound_; }
  glm::ivec2 size() const { return size_; }
  /// Decodes the next `pixels.size() / width` rows into `pixels`. False if the file is damaged.
  bool read(std::span<std::uint32_t> pixels);

 private:
  struct Decoder;

  std::unique_ptr<Decoder> decoder_;
  glm::ivec2 size_{};
  bool isSound_ = false;
};

}  // namespace host
