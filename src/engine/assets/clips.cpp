#include "engine/assets/clips.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/platform/small_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The little-endian number of `size` bytes that lies `offset` bytes after `at`; 0 if it is not all there.
std::uint64_t numberAfter(const std::string& bytes, size_t at, size_t offset, size_t size) {
  if (at == std::string::npos || at + offset + size > bytes.size()) return 0;
  std::uint64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[at + offset + size]);
  return number;
}

/// Whether the Ogg page that begins at `at` is whole, ends the stream, and ends `bytes`: a file cut short fails.
bool isLastPage(const std::string& bytes, size_t at) {
  constexpr size_t kFlagsAt = 5;
  constexpr size_t kSegmentCountAt = 26;
  constexpr size_t kHeaderSize = 27;  // bytes, before the segment sizes
  constexpr std::uint64_t kEndOfStream = 0x04;
  if ((numberAfter(bytes, at, kFlagsAt, 1) & kEndOfStream) == 0) return false;
  const size_t segments = numberAfter(bytes, at, kSegmentCountAt, 1);
  size_t end = at + kHeaderSize + segments;
  for (size_t i = 0; i < segments; ++i) end += numberAfter(bytes, at, kHeaderSize + i, 1);
  return end == bytes.size();
}

constexpr size_t kHead = 64;     // bytes
constexpr size_t kTail = 16384;  // several times the encoder's page size

/// The first page gives the sample rate and the last one the sample count, so nothing need be decoded. 0 if `file`,
/// the file's first `kHead` bytes and last `kTail`, is not of a whole Ogg Vorbis stream.
float lengthOf(const std::string& file) {
  if (file.size() < kHead) return 0;

  const std::string head = file.substr(0, kHead);
  const std::string tail = file.substr(file.size() - std::min(file.size(), kTail));
  const auto rate = numberAfter(head, head.find("\x01vorbis"), 12, 4);
  const size_t lastPage = tail.rfind("OggS");
  const auto samples = static_cast<std::int64_t>(numberAfter(tail, lastPage, 6, 8));
  if (rate == 0 || samples <= 0 || !isLastPage(tail, lastPage)) return 0;
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

Clips::Clips(const std::string& folder) {
  std::error_code missing;  // no folder, no clips
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.path().extension() != ".ogg" || !entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(folder).replace_extension();
    const SmallFile file = readBoundedFileEnds(entry.path(), kLargestFile, kHead, kTail);
    if (file.outcome != SmallFile::Outcome::read) continue;
    if (const float length = lengthOf(file.text); length > 0) clips_[name] = {name, entry.path(), length};
  }
}

const Clip* Clips::find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : &found->second;
}

}  // namespace engine
