#include "engine/platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {
namespace {

using Outcome = SmallFile::Outcome;

constexpr const char* kTooLarge = "is larger than 1 MiB";
static_assert(kLargestSmallFile == 1 << 20);

SmallFile damaged(std::string fault) { return {.outcome = Outcome::damaged, .text = {}, .fault = std::move(fault)}; }

SmallFile failed(int error) {
  if (error == ENOENT || error == ENOTDIR) return {};
  return damaged("cannot be read");
}

SmallFile ofType(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return damaged("is not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestSmallFile) return damaged(kTooLarge);
  return {.outcome = Outcome::read, .text = {}, .fault = {}};
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& path) {
  // The type is known before the file is opened, for opening a pipe to read waits for a writer.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return failed(errno);
  if (SmallFile checked = ofType(status); checked.outcome != Outcome::read) return checked;

  // It may have been swapped since, so it is opened without waiting and looked at again.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return failed(errno);
  if (fstat(file.get(), &status) != 0) return failed(errno);
  SmallFile read = ofType(status);
  if (read.outcome != Outcome::read) return read;

  constexpr size_t kChunk = 64 * 1024;  // bytes
  std::array<char, kChunk> chunk{};
  while (true) {
    const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
    if (count == 0) return read;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failed(errno);
    read.text.append(chunk.data(), static_cast<size_t>(count));
    if (read.text.size() > kLargestSmallFile) return damaged(kTooLarge);  // it grew meanwhile
  }
}

}  // namespace engine
