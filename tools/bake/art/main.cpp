// Bakes every picture and rig into atlases, and the window's icon: bake-art ASSETS OUT

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bake/art/atlas.h"
#include "bake/art/font.h"
#include "bake/art/icon.h"
#include "engine/assets/art.h"

namespace {

bake::PagePlan readPagePlan(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) return {};
  try {
    return bake::Json::parse(stream).at("pages");
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake-art ASSETS OUT\n";
    return 2;
  }
  try {
    const std::filesystem::path assets = argv[1];
    bake::Cuttings cuttings = bake::cutSources(bake::findSources(assets));
    bake::cutFont(cuttings);
    bake::writeAtlases(cuttings, readPagePlan(assets / "atlas.json"), argv[2]);
    bake::bakeIcon(assets / "desktop" / "cub-ahoy.svg", std::filesystem::path(argv[2]) / engine::Art::kIconFile);
    const engine::Art readBack(argv[2]);  // what the game could not load fails the build instead
  } catch (const std::exception& error) {
    std::cerr << "bake-art: " << error.what() << '\n';
    return 1;
  }
}
