#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace bake {

using Json = nlohmann::ordered_json;

/// What keyframes can refer to in one rig.
struct RigNames {
  std::map<std::string, size_t> parts;          // id to index
  std::map<std::string, std::string> pictures;  // id of a part or swap to its baked picture
};

/// Reads keyframe files into the animations of the baked index: in world units, with their layers merged.
/// Files that are `shared` between rigs may name parts that this one lacks.
Json bakeAnimations(const std::vector<std::filesystem::path>& files, const RigNames& names, bool shared);

/// Drops digits that nobody can see, which halves the index.
double rounded(float value);

}  // namespace bake
