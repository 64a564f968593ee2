#include "engine/platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/descriptor.h"
#include "engine/platform/small_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Mode bits that a new file is given, and the draft until it is done: the save is the user's alone.
constexpr mode_t kNewFileMode = 0600;

/// The permissions of the file that a save replaces, so that it keeps them; a new file's otherwise.
mode_t modeToKeep(const std::string& path) {
  struct stat status {};
  constexpr mode_t kPermissions = 07777;
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return kNewFileMode;
  return status.st_mode & kPermissions;
}

bool writeAll(const Descriptor& file, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t count = write(file.get(), text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

/// Writes a draft as a file of its own: never through a link, and never over anything that is there. One that fails
/// is removed, since this launch made it.
bool writeDraft(const std::string& draft, const std::string& text, mode_t mode) {
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
  if (!file.isOpen()) return false;
  if (writeAll(file, text) && fchmod(file.get(), mode) == 0 && fsync(file.get()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

/// Drafts lie beside the file under a name that no one would give a file of their own: a hidden one, with the
/// game's mark and the number of the launch that writes it.
constexpr std::string_view kDraftMark = ".draft-of-cub-ahoy.";

std::string draftPrefix(const fs::path& file) { return "." + file.filename().string() + std::string(kDraftMark); }

/// The launch that writes a draft of that name, if it is one.
std::optional<pid_t> draftLaunch(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view number = name.substr(prefix.size());
  pid_t launch = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), launch);
  if (error != std::errc() || end != number.data() + number.size() || launch <= 0) return std::nullopt;
  return launch;
}

/// Whether that is another launch, which may be writing its draft now.
bool isAnotherLaunch(pid_t launch) { return launch != getpid() && (kill(launch, 0) == 0 || errno == EPERM); }

/// Removes the drafts of `path` that a kill between their write and their rename has left beside it.
void removeLeftDrafts(const std::string& path) {
  const std::string prefix = draftPrefix(path);
  std::error_code ignored;  // a draft that stays is tried again at the next save
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ignored)) {
    const std::optional<pid_t> launch = draftLaunch(entry.path().filename().native(), prefix);
    if (launch && !isAnotherLaunch(*launch) && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
      fs::remove(entry.path(), ignored);
    }
  }
}

/// Whether a draft of this launch's name can be made: a regular file there is one that an earlier launch of the same
/// number left, and gives way. Anything else there, a link above all, stays as it is.
bool clearDraftName(const std::string& draft) {
  struct stat status {};
  if (lstat(draft.c_str(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode) && unlink(draft.c_str()) == 0;
}

/// A kill at any moment leaves the old file or the new one, never half of either.
bool replaceFile(const std::string& path, const std::string& text) {
  const std::string draft = fs::path(path).parent_path() / (draftPrefix(path) + std::to_string(getpid()));
  std::error_code ignored;  // the write tells
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (!clearDraftName(draft)) return false;
  if (!writeDraft(draft, text, modeToKeep(path))) return false;
  if (std::rename(draft.c_str(), path.c_str()) != 0) {
    unlink(draft.c_str());  // this launch's own, just written
    return false;
  }
  removeLeftDrafts(path);
  return true;
}

}  // namespace

Settings::Settings(const std::string& folder, const std::string& fileName, Log log, Access access)
    : isReadOnly_(access == Access::readOnly), log_(std::move(log)) {
  if (folder.empty()) return;
  file_ = fs::path(folder) / fileName;
  load();
}

void Settings::load() {
  const SmallFile file = readSmallFile(file_);
  if (file.outcome == SmallFile::Outcome::missing) return;
  std::error_code ignored;  // then it is no folder
  if (!isReadOnly_ && fs::is_directory(fs::symlink_status(file_, ignored))) {
    // No save can replace a folder (a link to one it can), so the warning says so once, and no save says it again.
    warned_ = true;
    return warnDamaged("is a folder", ", and nothing is kept for next time");
  }
  if (file.outcome == SmallFile::Outcome::damaged) return warnDamaged(file.fault);

  // Only strings at the top are kept, so nothing deeper is built: brackets nested a million deep cost nothing.
  const auto topOnly = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    return depth == 0 || (event != Event::object_start && event != Event::array_start);
  };
  const auto stored = nlohmann::json::parse(file.text, topOnly, false);
  if (!stored.is_object()) return warnDamaged("is not a JSON object");
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value;
  }
}

void Settings::warnDamaged(const std::string& fault, const std::string& andThen) const {
  log_.warning(file_ + " " + fault + ", so it counts as empty" + andThen);
}

std::optional<std::string> Settings::get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Settings::set(const std::string& key, const std::string& value) {
  values_[key] = value;
  if (file_.empty() || isReadOnly_) return;
  if (const std::optional<std::string> text = textToSave(key); text && replaceFile(file_, *text)) return;
  if (!std::exchange(warned_, true)) {
    log_.warning(file_ + " cannot be written, so nothing is kept for next time");
  }
}

std::optional<std::string> Settings::textToSave(const std::string& keptKey) {
  // Compact, as the next start reads it. Should that be over the limit, the largest other values give way, so that the
  // game's own small ones are always kept.
  const auto sizeOf = [](const auto& entry) {
    return nlohmann::json(entry.first).dump().size() + nlohmann::json(entry.second).dump().size() + 2;  // ':' ','
  };
  size_t size = 2;  // braces and the last line's end, less the last comma
  std::vector<std::pair<size_t, std::string>> others;
  for (const auto& entry : values_) {
    size += sizeOf(entry);
    if (entry.first != keptKey) others.emplace_back(sizeOf(entry), entry.first);
  }
  std::ranges::sort(others, std::greater());
  size_t dropped = 0;
  for (; size > kLargestSmallFile && dropped < others.size(); ++dropped) {
    size -= others[dropped].first;
    values_.erase(others[dropped].second);
  }
  if (dropped > 0) {
    log_.warning(file_ + " would be larger than 1 MiB, so values are left out of it: " + std::to_string(dropped) +
                 " of " + std::to_string(values_.size() + dropped));
  }
  if (size > kLargestSmallFile) return std::nullopt;
  return nlohmann::json(values_).dump() + "\n";
}

}  // namespace engine
