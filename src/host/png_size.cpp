#include "host/png_size.h"

#include <cstdint>

namespace host {

std::optional<glm::ivec2> pngSize(std::string_view png) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr size_t kHeaderAt = 12;  // bytes: after the signature and the header's length
  constexpr size_t kSizeAt = 16;    // width and height, 4 bytes each, the high byte first
  constexpr size_t kSizeEnd = 24;
  // A PNG's sides are below 2^31 pixels.
  constexpr std::uint32_t kLargestSide = 0x7fffffff;
  if (png.size() < kSizeEnd || !png.starts_with(kSignature) || png.substr(kHeaderAt, 4) != "IHDR") return {};
  const auto number = [png](size_t at) {
    std::uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  const std::uint32_t width = number(kSizeAt), height = number(kSizeAt + 4);
  if (width > kLargestSide || height > kLargestSide) return {};
  return glm::ivec2{width, height};
}

}  // namespace host
