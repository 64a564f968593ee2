#include "engine/assets/clips.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <utility>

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
  // Linked folders are followed, as linked files are, but each folder is read once, and no deeper or further than many
  // times what the bake makes: a link to a folder above would have it read for ever, and one to the root for long.
  constexpr int kDeepest = 4;          // folders below `folder`
  constexpr int kMostEntries = 10000;  // files and folders
  std::set<std::pair<dev_t, ino_t>> seen;
  const auto isNew = [&seen](const fs::path& at) {
    struct stat status {};
    return stat(at.c_str(), &status) == 0 && seen.emplace(status.st_dev, status.st_ino).second;
  };
  isNew(folder);
  std::error_code missing;  // no folder, no clips
  fs::recursive_directory_iterator entries(folder, fs::directory_options::follow_directory_symlink, missing);
  int entriesRead = 0;
  for (const fs::recursive_directory_iterator end; entries != end && ++entriesRead <= kMostEntries;
       entries.increment(missing)) {
    const fs::directory_entry& entry = *entries;
    if (std::error_code ignored; entry.is_directory(ignored)) {
      if (!isNew(entry.path()) || entries.depth() + 1 >= kDeepest) entries.disable_recursion_pending();
      continue;
    }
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
