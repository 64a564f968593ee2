#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/picture.h"
#include "engine/math/rect.h"

namespace bake {

using engine::kPixelsPerUnit;
using engine::Rect;
using engine::Vec2;

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels, transparent to begin with.
class Image {
 public:
  Image(int width, int height);
  static Image readPng(const std::filesystem::path& file);
  void writePng(const std::filesystem::path& file) const;

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_surface_t* surface() const { return surface_.get(); }
  Painter painter() const { return {cairo_create(surface()), cairo_destroy}; }

  /// The smallest rectangle around everything drawn; empty if nothing is.
  PixelRect inkBounds() const;
  /// `area` may reach outside the image, where it is transparent.
  Image cropped(PixelRect area) const;
  /// Copies `source` in at (x, y) and repeats its edge pixels `border` times outwards, so that filtering at the
  /// edge never picks up a neighbour.
  void paste(const Image& source, int x, int y, int border);

 private:
  explicit Image(cairo_surface_t* surface);
  std::uint32_t* row(int y) const;

  std::shared_ptr<cairo_surface_t> surface_;
};

/// A picture on its way into an atlas.
struct Cutout {
  std::string name;
  std::string folder;  // the first folder of its source, by which pages are filled
  Image image;
  Rect bounds;  // world units around the picture's origin
};

/// Trims `image` to its ink and one transparent pixel around, which is what smooths a turned picture's edge.
/// `bounds` is what the image covers, and is trimmed with it.
Image trimmed(const Image& image, Rect& bounds);

}  // namespace bake
