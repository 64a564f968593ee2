#pragma once

#include <filesystem>

#include "engine/assets/art.h"
#include "engine/assets/clips.h"

namespace app {

/// What the build baked. It does not change, so any number of launches may share it.
struct Assets {
  explicit Assets(const std::filesystem::path& bakedFolder) : folder(bakedFolder), art(folder), clips(folder) {}

  /// Beside the running program, or where an installed copy keeps them.
  static std::filesystem::path locate();

  std::filesystem::path folder;
  engine::Art art;
  engine::Clips clips;
};

}  // namespace app
