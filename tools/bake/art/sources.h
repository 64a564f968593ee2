#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "bake/art/image.h"
#include "bake/art/keyframes.h"

namespace bake {

/// What sources come to before they are packed.
struct Cuttings {
  Cuttings();
  Cuttings(Cuttings&&) noexcept;
  Cuttings& operator=(Cuttings&&) noexcept;
  ~Cuttings();

  std::vector<Cutout> pictures;
  // Entries of the atlas index, kept out of line so that only the files that write them see the JSON library.
  std::unique_ptr<Json> rigs;  // an object, by rig name
  std::unique_ptr<Json> font;  // an array, one entry a letter
};

struct Source {
  std::filesystem::path file;
  std::string name;    // of the picture or rig
  std::string folder;  // its first folder below art/ or rigs/
  bool isRig = false;
};

/// Every SVG below `assets`/art and `assets`/rigs, in a fixed order.
std::vector<Source> findSources(const std::filesystem::path& assets);

/// Renders the sources on all cores. Throws an error that names the first damaged file.
Cuttings cutSources(const std::vector<Source>& sources);

}  // namespace bake
