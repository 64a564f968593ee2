#include "engine/assets/art.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/small_file.h"

namespace engine {
namespace {

using nlohmann::json;

Vec2 readVec2(const json& numbers, size_t first) { return {numbers.at(first), numbers.at(first + 1)}; }

const Picture* readPictureName(const Art& art, const json& name) {
  return name.is_null() ? nullptr : &art.picture(name.get_ref<const std::string&>());
}

Picture readPicture(const std::string& name, const json& entry, const std::vector<AtlasPage>& pages) {
  const int pageNumber = entry.at("page");
  const AtlasPage& page = pages.at(pageNumber);
  const Vec2 pageSize{page.width, page.height};
  const Vec2 topLeft = readVec2(entry.at("pixels"), 0) / pageSize;
  const Vec2 bottomRight = topLeft + readVec2(entry.at("pixels"), 2) / pageSize;
  return {.name = name,
          .page = pageNumber,
          .bounds = {readVec2(entry.at("bounds"), 0), readVec2(entry.at("bounds"), 2)},
          .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
          .texel = Vec2{1, -1} / pageSize};
}

Channel readChannel(const Art& art, const Rig& rig, const json& entry) {
  Channel channel{.part = entry.at(0), .property = entry.at(1), .period = entry.at(2), .keys = {}};
  for (const json& key : entry.at(3)) {
    if (channel.property == Channel::Property::swap) {
      channel.keys.push_back({.time = key.at(0), .picture = readPictureName(art, key.at(1))});
    } else {
      channel.keys.push_back({.time = key.at(0), .value = readVec2(key, 1), .ease = key.at(3)});
    }
  }
  if (channel.part >= rig.parts.size() || channel.keys.empty()) throw std::runtime_error("bad keys in " + rig.name);
  return channel;
}

void orderParentsFirst(Rig& rig) {
  rig.parentsFirst = {0};
  for (size_t next = 0; next < rig.parentsFirst.size(); ++next) {
    for (size_t i = 1; i < rig.parts.size(); ++i) {
      if (rig.parts[i].parent == rig.parentsFirst[next]) rig.parentsFirst.push_back(i);
    }
  }
  if (rig.parentsFirst.size() != rig.parts.size()) throw std::runtime_error("loose parts in " + rig.name);
}

Rect boundsAsDrawn(const Rig& rig) {
  std::vector<PartPose> pose(rig.parts.size());
  std::vector<Affine> places(rig.parts.size());
  rig.setupPose(pose);
  rig.place(pose, places);
  Rect bounds;
  for (size_t i = 0; i < pose.size(); ++i) {
    if (pose[i].picture) bounds = bounds.joined(places[i].bounds(pose[i].picture->bounds));
  }
  return bounds;
}

Rig readRig(const Art& art, const std::string& name, const json& entry) {
  Rig rig;
  rig.name = name;
  for (const json& part : entry.at("parts")) {
    rig.parts.push_back({.name = part.at("name"),
                         .parent = part.at("parent"),
                         .offset = readVec2(part.at("offset"), 0),
                         .setup = {.alpha = part.at("alpha"), .picture = readPictureName(art, part.at("picture"))}});
  }
  orderParentsFirst(rig);
  rig.bounds = boundsAsDrawn(rig);
  for (const json& source : entry.at("animations")) {
    Animation& animation = rig.animations.emplace_back();
    animation.name = source.at("name");
    animation.duration = source.at("duration");
    for (const json& channel : source.at("channels")) animation.channels.push_back(readChannel(art, rig, channel));
  }
  return rig;
}

}  // namespace

Art::Art(const std::filesystem::path& folder) {
  const std::filesystem::path index = folder / kIndexFile;
  const std::string damaged = index.string() + " is missing or damaged: ";
  try {
    readIndex(index);
  } catch (const json::exception&) {  // its messages are the library's, not ours
    throw std::runtime_error(damaged + "it is not an index of the art");
  } catch (const std::exception& error) {
    throw std::runtime_error(damaged + error.what());
  }
  for (const AtlasPage& page : pages_) {
    std::error_code ignored;  // a failure gives a size that matches no page
    if (page.fileSize > kLargestPage || std::filesystem::file_size(page.file, ignored) != page.fileSize) {
      throw std::runtime_error(page.file.string() + " is missing or damaged");
    }
  }
}

void Art::readIndex(const std::filesystem::path& file) {
  const SmallFile read = readBoundedFile(file, kLargestIndex);
  if (read.outcome == SmallFile::Outcome::missing) throw std::runtime_error("it cannot be opened");
  if (read.outcome == SmallFile::Outcome::damaged) throw std::runtime_error("it " + read.fault);
  const json index = json::parse(read.text, nullptr, false);
  if (index.is_discarded()) throw std::runtime_error("it is not JSON");

  for (const json& page : index.at("pages")) {
    pages_.push_back({file.parent_path() / page.at("file"), page.at("width"), page.at("height"), page.at("bytes")});
  }
  for (const auto& [name, entry] : index.at("pictures").items()) pictures_[name] = readPicture(name, entry, pages_);
  for (const auto& [name, entry] : index.at("rigs").items()) rigs_[name] = readRig(*this, name, entry);
  size_t letter = 0;
  for (const json& glyph : index.at("font")) {
    font_.glyphs.at(letter++) = {readPictureName(*this, glyph.at("picture")), glyph.at("advance")};
  }
}

const Picture& Art::picture(std::string_view name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) throw std::out_of_range("there is no picture " + std::string(name));
  return found->second;
}

const Rig& Art::rig(std::string_view name) const {
  const auto found = rigs_.find(name);
  if (found == rigs_.end()) throw std::out_of_range("there is no rig " + std::string(name));
  return found->second;
}

}  // namespace engine
