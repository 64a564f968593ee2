/*
 * Builds a folder that mirrors the baked assets through symbolic links, except for the changed
 * clips, and loads assets from it.
 */
#include "support/changed_sounds.h"

#include <fstream>

namespace tests {

namespace fs = std::filesystem;

ChangedSounds::ChangedSounds(const std::map<std::string, std::optional<std::string>>& changes) {
  // Absolute, because a relative link target would be resolved from the link's own folder.
  const fs::path baked = fs::canonical(tests::assets().folder);
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    const fs::path here = path() / entry.path().lexically_relative(baked);
    if (entry.is_directory()) {
      fs::create_directory(here);
    } else if (!changes.contains(fs::path(here).lexically_relative(path()).replace_extension())) {
      fs::create_symlink(entry.path(), here);
    }
  }
  for (const auto& [clip, bytes] : changes) {
    // No bytes means that the clip is left out altogether.
    if (bytes) std::ofstream(path() + "/" + clip + ".ogg", std::ios::binary) << *bytes;
  }
  // Comes last, so that the folder is complete when the assets are made from it.
  assets_.emplace(path());
}

std::string bytesOf(const std::string& clip) {
  std::ostringstream bytes;
  bytes << std::ifstream(tests::assets().folder / (clip + ".ogg"), std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace tests
