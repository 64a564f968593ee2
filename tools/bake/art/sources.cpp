/*
 * Finds the SVG sources and cuts them into pictures and rig descriptions on several threads. Each
 * source is read with its variants, and each of these goes through cutRig or cutPictures into
 * Cuttings that belong to that source alone. The threads share little more than a counter. The
 * results are merged afterwards in the order of the sources, so neither the output nor the
 * reported error depends on which thread finished first.
 */
#include "bake/art/sources.h"

#include <libxml/parser.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bake/art/drawing.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// False if the group draws nothing.
bool addPicture(Cuttings& cuttings, const Source& source, const std::string& name, std::optional<Cutout> cutout) {
  if (!cutout) return false;
  cutout->name = name;
  cutout->folder = source.folder;
  cuttings.pictures.push_back(std::move(*cutout));
  return true;
}

void cutPictures(const Source& source, const Drawing& drawing, Cuttings& cuttings) {
  const auto add = [&](const std::string& name, std::optional<Cutout> cutout) {
    if (!addPicture(cuttings, source, name, std::move(cutout))) throw std::runtime_error(name + " draws nothing");
  };
  const std::string name = source.name + drawing.suffix();
  // Without data-sheet the whole drawing is one picture. With it, every group becomes its own:
  // group red of sea/fish.svg is called sea/fish/red, with any variant's suffix after fish.
  if (!drawing.root().contains("data-sheet")) return add(name, drawing.cut(nullptr, {}));
  for (const Attributes& group : drawing.groups())
    add(name + "/" + group.get("id"), drawing.cut(&group, group.pivot()));
}

std::vector<fs::path> keyframeFiles(const Source& source, const Drawing& drawing) {
  // A list separated by spaces, relative to the SVG's folder. The default uses the source's name
  // without the suffix, so variants share one keyframe file.
  std::istringstream names(drawing.root().get("data-animations", source.name + ".json"));
  std::vector<fs::path> files;
  for (std::string name; names >> name;) files.push_back(source.file.parent_path() / name);
  return files;
}

void cutRig(const Source& source, const Drawing& drawing, Cuttings& cuttings) {
  const std::string rigName = source.name + drawing.suffix();
  Attributes root;
  root["id"] = "root";
  // The root is made up here and takes index 0. The other entries point at the drawing's groups,
  // so the drawing must outlive this list.
  std::vector<const Attributes*> parts{&root};
  RigNames names{.parts = {{"root", 0}}, .pictures = {}};
  for (const Attributes& group : drawing.groups()) {
    // A group with data-slot is another picture for an existing part and gets no index of its own.
    if (group.contains("data-slot")) continue;
    // The size before push_back is the index the part is about to get. A group called root is
    // refused too, as that name is taken.
    if (!names.parts.emplace(group.get("id"), parts.size()).second) {
      throw std::runtime_error("two parts are called " + group.get("id"));
    }
    parts.push_back(&group);
  }
  const auto indexOf = [&names](const std::string& id) {
    if (!names.parts.contains(id)) throw std::runtime_error("there is no part " + id);
    return names.parts.at(id);
  };

  // Needs a second pass, because a slot may name a part that comes later in the drawing.
  for (const Attributes& group : drawing.groups()) {
    // A swap is cut around the pivot of the part whose slot it fills, so it turns about the same
    // point.
    const Vec2 pivot = parts[indexOf(group.get("data-slot", group.get("id")))]->pivot();
    const std::string picture = "@" + rigName + "/" + group.get("id");
    // A group that draws nothing gets no entry, which later gives its part a null picture.
    if (addPicture(cuttings, source, picture, drawing.cut(&group, pivot))) names.pictures[group.get("id")] = picture;
  }

  Json& rig = (*cuttings.rigs)[rigName];
  for (const Attributes* part : parts) {
    const std::string id = part->get("id");
    const size_t parent = indexOf(part->get("data-parent", "root"));
    // Relative to the parent's pivot: a part at (3, 5) under a parent at (1, 4) gets (2, 1). The
    // root is its own parent, with offset (0, 0).
    const Vec2 offset = part->pivot() - parts[parent]->pivot();
    rig["parts"].push_back({{"name", id},
                            {"parent", parent},
                            {"offset", {rounded(offset.x), rounded(offset.y)}},
                            {"alpha", part->get("display") == "none" ? 0 : 1},
                            {"picture", names.pictures.contains(id) ? Json(names.pictures.at(id)) : Json()}});
  }
  // Listing files in data-animations is what marks them as shared, so they may name parts that
  // this rig lacks.
  rig["animations"] = bakeAnimations(keyframeFiles(source, drawing), names, drawing.root().contains("data-animations"));
}

// An empty error means success.
struct Outcome {
  Cuttings cuttings;
  std::string error;
};

// Exceptions become text here, since one that left a worker thread would end the process.
Outcome cutSource(const Source& source) {
  Outcome outcome;
  try {
    for (const Drawing& drawing : Drawing::readWithVariants(source.file)) {
      (source.isRig ? cutRig : cutPictures)(source, drawing, outcome.cuttings);
    }
  } catch (const std::exception& error) {
    outcome.error = source.file.string() + ": " + error.what();
  }
  return outcome;
}

}  // namespace

// These members are defined here and not in the header because deleting a Json through unique_ptr
// needs its complete type.
Cuttings::Cuttings() : rigs(std::make_unique<Json>(Json::object())), font(std::make_unique<Json>(Json::array())) {}
Cuttings::Cuttings(Cuttings&&) noexcept = default;
Cuttings& Cuttings::operator=(Cuttings&&) noexcept = default;
Cuttings::~Cuttings() = default;

std::vector<Source> findSources(const fs::path& assets) {
  std::vector<Source> sources;
  for (const bool isRig : {false, true}) {
    const fs::path top = assets / (isRig ? "rigs" : "art");
    if (!fs::is_directory(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      if (entry.path().extension() != ".svg") continue;
      const fs::path relative = entry.path().lexically_relative(top).replace_extension();
      // A rig goes by its file name alone, so equal names in two folders clash when the results
      // are merged; a picture keeps its path. For a file directly below the top folder, the folder
      // is the file's own name without the extension.
      sources.push_back({entry.path(), isRig ? relative.filename() : relative, *relative.begin(), isRig});
    }
  }
  // Directory iteration has no guaranteed order.
  std::ranges::sort(sources, {}, &Source::file);
  return sources;
}

Cuttings cutSources(const std::vector<Source>& sources) {
  xmlInitParser();  // once, before any thread uses it
  std::vector<Outcome> outcomes(sources.size());
  {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        // The atomic increment gives each index to one worker, which writes only that element, so
        // no lock is needed. The jthreads join at the end of the enclosing block, before the
        // outcomes are read.
        for (size_t i; (i = next++) < sources.size();) outcomes[i] = cutSource(sources[i]);
      });
    }
  }

  Cuttings all;
  for (Outcome& outcome : outcomes) {
    if (!outcome.error.empty()) throw std::runtime_error(outcome.error);
    std::ranges::move(outcome.cuttings.pictures, std::back_inserter(all.pictures));
    for (const auto& [name, rig] : outcome.cuttings.rigs->items()) {
      if (!all.rigs->emplace(name, std::move(rig)).second) throw std::runtime_error("two rigs are called " + name);
    }
  }
  return all;
}

}  // namespace bake
