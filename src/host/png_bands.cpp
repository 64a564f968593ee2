#include "host/png_bands.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace host {
namespace {

/// The file, as libpng reads it.
struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void readSource(png_structp png, png_bytep into, size_t count) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (source.bytes.size() - source.at < count) png_error(png, "cut short");
  std::memcpy(into, source.bytes.data() + source.at, count);
  source.at += count;
}

// libpng says what is wrong on standard error unless it is given handlers of its own. A fault goes back to the call
// that met it, by the jump that libpng asks for.
[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore(png_structp, png_const_charp) {}

}  // namespace

struct PngBands::Decoder {
  explicit Decoder(std::string_view png) : source{png} {
    read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    if (read) info = png_create_info_struct(read);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&read, &info, nullptr); }

  // No object with a destructor may live in these two, since a fault jumps out of them.
  bool start(glm::ivec2& size) {
    if (setjmp(png_jmpbuf(read))) return false;
    png_set_read_fn(read, &source, readSource);
    png_read_info(read, info);
    if (png_get_interlace_type(read, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(read);
    png_set_strip_16(read);
    png_set_gray_to_rgb(read);
    png_set_bgr(read);
    png_set_filler(read, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(read, info);
    size = {static_cast<int>(png_get_image_width(read, info)), static_cast<int>(png_get_image_height(read, info))};
    return png_get_rowbytes(read, info) == static_cast<size_t>(size.x) * sizeof(std::uint32_t);
  }

  bool readRows(png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(read))) return false;
    png_read_rows(read, rows, nullptr, count);
    return true;
  }

  Source source;
  png_structp read = nullptr;
  png_infop info = nullptr;
  std::vector<png_bytep> rows;
};

PngBands::PngBands(std::string_view png) : decoder_(std::make_unique<Decoder>(png)) {
  isSound_ = decoder_->info && decoder_->start(size_) && size_.x > 0 && size_.y > 0;
}

PngBands::~PngBands() = default;

bool PngBands::read(std::span<std::uint32_t> pixels) {
  const size_t width = static_cast<size_t>(size_.x);
  if (!isSound_ || pixels.size() % width != 0) return isSound_ = false;
  std::vector<png_bytep>& rows = decoder_->rows;
  rows.clear();
  for (size_t at = 0; at < pixels.size(); at += width) rows.push_back(reinterpret_cast<png_bytep>(&pixels[at]));
  return isSound_ = decoder_->readRows(rows.data(), static_cast<png_uint_32>(rows.size()));
}

}  // namespace host
