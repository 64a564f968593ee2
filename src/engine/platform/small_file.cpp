#include "engine/platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/platform/descriptor.h"

namespace engine {
namespace {

using Outcome = SmallFile::Outcome;

SmallFile damaged(std::string fault) { return {.outcome = Outcome::damaged, .text = {}, .fault = std::move(fault)}; }

SmallFile tooLarge(std::uintmax_t largest) {
  constexpr std::uintmax_t kMiB = 1 << 20;  // bytes
  return damaged("is larger than " +
                 (largest % kMiB == 0 ? std::to_string(largest / kMiB) + " MiB" : std::to_string(largest) + " bytes"));
}

SmallFile failed(int error) {
  if (error == ENOENT || error == ENOTDIR) return {};
  return damaged("cannot be read");
}

SmallFile ofType(const struct stat& status, std::uintmax_t largest) {
  if (!S_ISREG(status.st_mode)) return damaged("is not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > largest) return tooLarge(largest);
  return {.outcome = Outcome::read, .text = {}, .fault = {}};
}

/// Opens a regular file of at most `largest` bytes, and gives its size in `size`, or why it is not read.
SmallFile openBounded(const std::filesystem::path& path, std::uintmax_t largest, Descriptor& file, size_t& size) {
  // Only a regular file is opened. Opening anything else may act on it: a device can rewind, hang up a line or wait
  // for its hardware, and opening a pipe lets a writer that waits in its own open go on. A device also gives no size
  // to check, and /dev/zero gives bytes for ever.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return failed(errno);
  if (SmallFile checked = ofType(status, largest); checked.outcome != Outcome::read) return checked;

  // It may have been swapped since, so it is opened without waiting and looked at again.
  file.reset(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return failed(errno);
  if (fstat(file.get(), &status) != 0) return failed(errno);
  size = static_cast<size_t>(status.st_size);
  return ofType(status, largest);
}

/// Appends up to `count` bytes from `offset` on; false if the file cannot be read.
bool readAt(const Descriptor& file, off_t offset, size_t count, std::string& text) {
  const size_t start = text.size();
  text.resize(start + count);
  for (size_t done = 0; done < count;) {
    const ssize_t got = pread(file.get(), text.data() + start + done, count - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) count = done;  // it shrank meanwhile
    done += static_cast<size_t>(got);
  }
  text.resize(start + count);
  return true;
}

}  // namespace

SmallFile readBoundedFile(const std::filesystem::path& path, std::uintmax_t largest) {
  // As long as it was when opened: what a writer adds meanwhile is not read.
  return readBoundedFileEnds(path, largest, static_cast<size_t>(largest), 0);
}

SmallFile readSmallFile(const std::filesystem::path& path) { return readBoundedFile(path, kLargestSmallFile); }

SmallFile readBoundedFileEnds(const std::filesystem::path& path, std::uintmax_t largest, size_t head, size_t tail) {
  Descriptor file;
  size_t size = 0;
  SmallFile read = openBounded(path, largest, file, size);
  if (read.outcome != Outcome::read) return read;
  const size_t first = std::min(size, head);
  const size_t last = std::min(size - first, tail);
  if (!readAt(file, 0, first, read.text) || !readAt(file, static_cast<off_t>(size - last), last, read.text)) {
    return failed(errno);
  }
  return read;
}

}  // namespace engine
