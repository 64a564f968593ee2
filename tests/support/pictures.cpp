/*
 * Compares two image files pixel by pixel after converting both to 24-bit RGB, so alpha and the
 * stored pixel format play no part.
 */
#include "support/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "host/sdl.h"

namespace tests {

Difference differenceOf(const std::string& fileA, const std::string& fileB) {
  constexpr int kFar = 48;
  const auto load = [](const std::string& file) {
    const host::Owned<SDL_Surface> read(IMG_Load(file.c_str()));
    return host::Owned<SDL_Surface>(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  };
  const auto a = load(fileA), b = load(fileB);
  if (!a || !b || a->w != b->w || a->h != b->h) throw std::runtime_error("two pictures of one size are wanted");
  double sum = 0;
  int far = 0;
  for (int y = 0; y < a->h; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than three bytes a pixel.
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int channel = 0; channel < a->w * 3; channel += 3) {
      int largest = 0;
      // Pixels (10, 20, 30) and (15, 80, 30) differ by 5, 60 and 0: 60 joins the sum, and being
      // above 48 it counts as far.
      for (int i = channel; i < channel + 3; ++i) largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
      sum += largest;
      far += largest > kFar;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  return {sum / pixels, far / pixels};
}

}  // namespace tests
