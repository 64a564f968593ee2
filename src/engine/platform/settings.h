#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/log.h"

namespace engine {

/// Strings that outlive a launch, kept in a file as one JSON object.
class Settings {
 public:
  enum class Access { readWrite, readOnly };

  /// With no `folder` nothing is kept, nor with `readOnly`: then changes last as long as this object. A missing file
  /// counts as empty, and so does a damaged one, with one warning: anything but a regular file of up to 1 MiB that
  /// holds a JSON object. Reading it never waits.
  Settings(const std::string& folder, const std::string& fileName, Log log, Access access = Access::readWrite);

  std::optional<std::string> get(const std::string& key) const;
  /// Replaces the file at once and atomically, compact and never over 1 MiB: should it grow past that, the largest
  /// other values are left out, with a warning. If the write fails the value holds for this launch, with one warning.
  void set(const std::string& key, const std::string& value);

 private:
  void load();
  void warnDamaged(const std::string& fault, const std::string& andThen = "") const;
  /// The file's text, never over the size that the next start reads; nothing if `keptKey` alone is over it.
  std::optional<std::string> textToSave(const std::string& keptKey);

  std::string file_;
  bool isReadOnly_;
  Log log_;
  std::map<std::string, std::string> values_;
  bool warned_ = false;
};

}  // namespace engine
