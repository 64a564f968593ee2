#include "engine/platform/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/small_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

bool writeAndSync(const std::string& path, const std::string& text) {
  const File file = open(path, "w");
  return file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
         fsync(fileno(file.get())) == 0;
}

/// Whether a draft's number is that of another launch, which may be writing it now.
bool isAnotherLaunch(std::string_view number) {
  pid_t launch = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), launch);
  if (error != std::errc() || launch <= 0 || launch == getpid()) return false;
  return kill(launch, 0) == 0 || errno == EPERM;
}

/// Removes the drafts of `path` that a kill between their write and their rename has left beside it.
void removeLeftDrafts(const std::string& path) {
  const std::string prefix = fs::path(path).filename().string() + ".";
  std::error_code ignored;  // a draft that stays is tried again at the next save
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ignored)) {
    const std::string name = entry.path().filename();
    const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    const bool isDraft = name.starts_with(prefix) && !number.empty() && std::ranges::all_of(number, ::isdigit);
    if (isDraft && !isAnotherLaunch(number)) fs::remove(entry.path(), ignored);
  }
}

/// A kill at any moment leaves the old file or the new one, never half of either.
bool replaceFile(const std::string& path, const std::string& text) {
  const std::string draft = path + "." + std::to_string(getpid());
  std::error_code ignored;  // the write tells
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (writeAndSync(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) {
    removeLeftDrafts(path);
    return true;
  }
  fs::remove(draft, ignored);
  return false;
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

void Settings::warnDamaged(const std::string& fault) const {
  log_.warning(file_ + " " + fault + ", so it counts as empty");
}

std::optional<std::string> Settings::get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Settings::set(const std::string& key, const std::string& value) {
  values_[key] = value;
  if (file_.empty() || isReadOnly_ || replaceFile(file_, nlohmann::json(values_).dump(2) + "\n")) return;
  if (!std::exchange(warned_, true)) log_.warning(file_ + " cannot be written, so nothing is kept for next time");
}

}  // namespace engine
