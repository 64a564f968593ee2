#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace host {

inline constexpr int kSampleRate = 32000;  // of every baked clip, and of the mix

/// Decodes an Ogg Vorbis file that lies in memory and outlives it.
class VorbisStream {
 public:
  explicit VorbisStream(std::string_view bytes);
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  ~VorbisStream();

  /// 1 or 2; 0 if the file is damaged or not at the mix's sample rate.
  int channels() const { return channels_; }
  size_t frameCount() { return static_cast<size_t>(ov_pcm_total(&file_, -1)); }

  /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end.
  size_t read(std::span<std::int16_t> samples);
  void seek(size_t frame) { ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)); }

 private:
  static size_t readBytes(void* into, size_t size, size_t count, void* self);
  static int seekBytes(void* self, ogg_int64_t offset, int whence);
  static long tellBytes(void* self);

  std::string_view bytes_;
  size_t position_ = 0;
  OggVorbis_File file_{};
  int channels_ = 0;
};

}  // namespace host
