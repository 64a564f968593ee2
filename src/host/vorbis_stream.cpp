/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit samples, by handing vorbisfile callbacks
 * that treat the bytes as a file. The constructor registers this object as the data source, so
 * reading, seeking and telling share its one position, and the object must stay at its address
 * while the stream is open.
 */
#include "host/vorbis_stream.h"

#include <bit>

namespace host {

VorbisStream::VorbisStream(std::string_view bytes) : bytes_(bytes) {
  // No close callback is given, since the bytes belong to the caller. A failed open leaves the
  // channel count at 0.
  if (ov_open_callbacks(this, &file_, nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) != 0) return;
  const vorbis_info& info = *ov_info(&file_, -1);
  if (info.rate == kSampleRate && info.channels <= 2) channels_ = info.channels;
}

VorbisStream::~VorbisStream() { ov_clear(&file_); }

size_t VorbisStream::read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  size_t written = 0;
  // One ov_read may decode less than is asked for, so it is called again until the span is full or
  // nothing more comes.
  while (written < samples.size()) {
    const auto rest = samples.subspan(written);
    const long bytes = ov_read(&file_, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    if (bytes <= 0) break;
    written += static_cast<size_t>(bytes) / sizeof(std::int16_t);
  }
  return written;
}

size_t VorbisStream::readBytes(void* into, size_t size, size_t count, void* self) {
  auto& stream = *static_cast<VorbisStream*>(self);
  // `copy` throws if the position lies past the end, which `seekBytes` prevents. At the end it
  // copies 0 bytes.
  const size_t copied = stream.bytes_.copy(static_cast<char*>(into), size * count, stream.position_);
  stream.position_ += copied;
  return copied / size;
}

int VorbisStream::seekBytes(void* self, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<VorbisStream*>(self);
  const size_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.position_ : stream.bytes_.size();
  // A negative offset wraps round as unsigned: -10 from the end of 100 bytes gives 90, while -10
  // from position 4 gives a huge number, refused below.
  const size_t position = from + static_cast<size_t>(offset);
  if (position > stream.bytes_.size()) return -1;
  stream.position_ = position;
  return 0;
}

long VorbisStream::tellBytes(void* self) { return static_cast<long>(static_cast<VorbisStream*>(self)->position_); }

}  // namespace host
