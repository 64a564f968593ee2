/*
 * Owns cairo image surfaces and the pixel work done on them: PNG files, ink bounds, cropping and
 * pasting. Copies of an Image share one surface, and const methods still hand out writable pixels.
 * Cairo draws on the surface while inkBounds and paste touch its memory directly, so they flush
 * what they read, and paste marks what it wrote as dirty.
 */
#include "bake/art/image.h"

#include <algorithm>
#include <stdexcept>

namespace bake {

// Cairo reports failure through the surface's status and not by a null pointer. The member owns
// the surface before the check, so it is released when this throws.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::readPng(const std::filesystem::path& file) {
  return Image(cairo_image_surface_create_from_png(file.c_str()));
}

void Image::writePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + " cannot be written");
  }
}

std::uint32_t* Image::row(int y) const {
  // The stride counts bytes and can exceed four times the width, so the offset is added before the
  // cast.
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) +
                                          y * cairo_image_surface_get_stride(surface()));
}

PixelRect Image::inkBounds() const {
  cairo_surface_flush(surface());
  const int columns = width();
  int left = columns, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < height(); ++y) {
    const std::uint32_t* pixels = row(y);
    for (int x = 0; x < columns; ++x) {
      if (pixels[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      if (top < 0) top = y;
      bottom = y;
    }
  }
  // Both edges are inclusive: ink in columns 3 to 5 is 5 - 3 + 1 = 3 wide.
  return top < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(PixelRect area) const {
  Image piece(area.width, area.height);
  const Painter painter = piece.painter();
  // Moves the area's corner to (0, 0). With area.x = -1 the image starts at column 1 and column 0
  // stays transparent.
  cairo_set_source_surface(painter.get(), surface(), -area.x, -area.y);
  cairo_paint(painter.get());
  return piece;
}

void Image::paste(const Image& source, int x, int y, int border) {
  cairo_surface_flush(source.surface());
  const int columns = source.width();
  // For 10 rows and a border of 2, dy runs from -2 to 11 and is clamped to 0 to 9. Nothing checks
  // the target, so the caller must leave room for the border on every side.
  for (int dy = -border; dy < source.height() + border; ++dy) {
    const std::uint32_t* from = source.row(std::clamp(dy, 0, source.height() - 1));
    std::uint32_t* to = row(y + dy) + x;
    for (int dx = -border; dx < columns + border; ++dx) to[dx] = from[std::clamp(dx, 0, columns - 1)];
  }
  cairo_surface_mark_dirty(surface());
}

Image trimmed(const Image& image, Rect& bounds) {
  const PixelRect ink = image.inkBounds();
  // Without ink this comes to a transparent image of 2 by 2 pixels.
  const PixelRect area{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  const Vec2 pixel = bounds.size() / Vec2{image.width(), image.height()};
  // Rows count downwards but world units upwards. In an image 100 rows high, an area of 20 rows
  // from row 10 has its bottom 100 - 10 - 20 = 70 pixels above the image's.
  const Vec2 bottomLeft = bounds.min + pixel * Vec2{area.x, image.height() - area.y - area.height};
  bounds = {bottomLeft, bottomLeft + pixel * Vec2{area.width, area.height}};
  return image.cropped(area);
}

}  // namespace bake
