#include "engine/platform/settings.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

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

/// A kill at any moment leaves the old file or the new one, never half of either.
bool replaceFile(const std::string& path, const std::string& text) {
  const std::string draft = path + "." + std::to_string(getpid());
  std::error_code ignored;  // the write tells
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (writeAndSync(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  fs::remove(draft, ignored);
  return false;
}

}  // namespace

Settings::Settings(const std::string& folder, const std::string& fileName, Log log, Access access)
    : isReadOnly_(access == Access::readOnly), log_(std::move(log)) {
  if (folder.empty()) return;
  file_ = fs::path(folder) / fileName;
  const File file = open(file_, "r");
  if (!file) return;
  const auto stored = nlohmann::json::parse(file.get(), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value;
  }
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
