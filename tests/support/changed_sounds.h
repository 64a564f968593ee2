#pragma once

#include <map>
#include <optional>

#include "support/game.h"

namespace tests {

/// The baked assets, seen through links, with some sounds replaced or deleted.
class ChangedSounds : public TempFolder {
 public:
  /// By clip name, the bytes of its new file; nothing deletes it.
  explicit ChangedSounds(const std::map<std::string, std::optional<std::string>>& changes);

  const app::Assets& assets() const { return *assets_; }

 private:
  std::optional<app::Assets> assets_;
};

/// The bytes of a baked clip's file.
std::string bytesOf(const std::string& clip);

}  // namespace tests
