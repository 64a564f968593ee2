#include "engine/assets/art.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/small_file.h"

namespace engine {
namespace {

using nlohmann::json;

/// What the index itself gets wrong, said in the game's words. Any other fault is the index's shape.
struct IndexFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Far beyond anything baked, and small enough that sums and products of them stay finite in floats.
constexpr double kFarthest = 1e4;             // world units, degrees or times of a size
constexpr double kLargestPageSide = 1 << 15;  // pixels
// Six times the longest that the bake makes (10 s). An animation that a scene waits on must end while a child watches.
constexpr double kLongestAnimation = 60;  // seconds
// More than doubles lose in taking one edge of a picture from the other anywhere within `kFarthest`, and far less
// than a pixel.
constexpr double kSharpnessSlack = 1e-6;  // pixels

/// A number of the index from `low` to `high`.
double numberAt(const json& number, double low, double high, std::string_view of) {
  const double value = number.get<double>();  // throws if it is no number
  if (!std::isfinite(value) || value < low || value > high) {
    throw IndexFault("a number of " + std::string(of) + " is out of range");
  }
  return value;
}

float finiteAt(const json& number, std::string_view of) {
  return static_cast<float>(numberAt(number, -kFarthest, kFarthest, of));
}

/// A whole number of the index from `low` to `high`.
template <class Whole>
Whole wholeAt(const json& number, Whole low, Whole high, std::string_view of) {
  const double value = numberAt(number, static_cast<double>(low), static_cast<double>(high), of);
  if (value != std::trunc(value)) throw IndexFault("a number of " + std::string(of) + " is not whole");
  return static_cast<Whole>(value);
}

/// The index of one of `count` things.
size_t indexAt(const json& number, size_t count, std::string_view of) {
  if (count == 0) throw IndexFault(std::string(of) + " names something that there is none of");
  return wholeAt<size_t>(number, 0, count - 1, of);
}

Vec2 readVec2(const json& numbers, size_t first, std::string_view of) {
  return {finiteAt(numbers.at(first), of), finiteAt(numbers.at(first + 1), of)};
}

const Picture* readPictureName(const Art& art, const json& name) {
  if (name.is_null()) return nullptr;
  const std::string& picture = name.get_ref<const std::string&>();
  const auto found = art.pictures().find(picture);
  if (found == art.pictures().end()) throw IndexFault("there is no picture " + picture);
  return &found->second;
}

/// A page is a file of the index's own folder, named plainly: any other name could have the game read whatever it
/// names, anywhere.
std::filesystem::path pageFile(const std::filesystem::path& index, const std::string& name) {
  constexpr std::string_view kNoneInAName{"/\0", 2};  // a separator, or the end of the name for the system
  if (name.empty() || name == "." || name == ".." || name.find_first_of(kNoneInAName) != std::string::npos) {
    throw IndexFault("a page is named \"" + name + "\", which is not a file of its folder");
  }
  return index.parent_path() / name;
}

AtlasPage readPage(const std::filesystem::path& index, const json& entry) {
  constexpr std::string_view kOf = "a page";
  return {.file = pageFile(index, entry.at("file").get<std::string>()),
          .index = index,
          .width = wholeAt(entry.at("width"), 1, static_cast<int>(kLargestPageSide), kOf),
          .height = wholeAt(entry.at("height"), 1, static_cast<int>(kLargestPageSide), kOf),
          .fileSize = wholeAt(entry.at("bytes"), std::uintmax_t{0}, Art::kLargestPage, kOf)};
}

Picture readPicture(const std::string& name, const json& entry, const std::vector<AtlasPage>& pages) {
  const size_t pageNumber = indexAt(entry.at("page"), pages.size(), name);
  const AtlasPage& page = pages[pageNumber];
  const json& pixels = entry.at("pixels");
  const glm::ivec2 corner{wholeAt(pixels.at(0), 0, page.width, name), wholeAt(pixels.at(1), 0, page.height, name)};
  const glm::ivec2 size{wholeAt(pixels.at(2), 1, page.width - corner.x, name),
                        wholeAt(pixels.at(3), 1, page.height - corner.y, name)};
  // In doubles, so that where the picture sits makes no difference to how small it may be drawn.
  std::array<double, 4> edges{};  // left, bottom, right, top
  for (size_t i = 0; i < edges.size(); ++i) edges[i] = numberAt(entry.at("bounds").at(i), -kFarthest, kFarthest, name);
  const glm::dvec2 drawn{edges[2] - edges[0], edges[3] - edges[1]};
  if (drawn.x < 0 || drawn.y < 0) throw IndexFault(name + " is of a negative size");
  if (glm::any(glm::lessThan(drawn * double{kPixelsPerUnit * kSharpestBake} + kSharpnessSlack, glm::dvec2(size)))) {
    throw IndexFault(name + " is drawn smaller than its pixels allow");
  }
  const Rect bounds{Vec2(edges[0], edges[1]), Vec2(edges[2], edges[3])};
  const Vec2 pageSize{page.width, page.height};
  const Vec2 topLeft = Vec2(corner) / pageSize;
  const Vec2 bottomRight = Vec2(corner + size) / pageSize;
  return {.name = name,
          .page = static_cast<int>(pageNumber),
          .bounds = bounds,
          .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
          .texel = Vec2{1, -1} / pageSize};
}

Channel readChannel(const Art& art, const Rig& rig, const json& entry) {
  constexpr auto kLastProperty = static_cast<int>(Channel::Property::swap);
  constexpr auto kLastEase = static_cast<int>(Channel::Ease::step);
  Channel channel{.part = indexAt(entry.at(0), rig.parts.size(), rig.name),
                  .property = static_cast<Channel::Property>(wholeAt(entry.at(1), 0, kLastProperty, rig.name)),
                  .period = static_cast<float>(numberAt(entry.at(2), 0, kLongestAnimation, rig.name)),
                  .keys = {}};
  for (const json& key : entry.at(3)) {
    const auto time = static_cast<float>(numberAt(key.at(0), 0, kLongestAnimation, rig.name));
    if (channel.property == Channel::Property::swap) {
      channel.keys.push_back({.time = time, .picture = readPictureName(art, key.at(1))});
    } else {
      channel.keys.push_back({.time = time,
                              .value = readVec2(key, 1, rig.name),
                              .ease = static_cast<Channel::Ease>(wholeAt(key.at(3), 0, kLastEase, rig.name))});
    }
  }
  if (channel.keys.empty()) throw IndexFault("bad keys in " + rig.name);
  return channel;
}

void orderParentsFirst(Rig& rig) {
  rig.parentsFirst = {0};
  for (size_t next = 0; next < rig.parentsFirst.size(); ++next) {
    for (size_t i = 1; i < rig.parts.size(); ++i) {
      if (rig.parts[i].parent == rig.parentsFirst[next]) rig.parentsFirst.push_back(i);
    }
  }
  if (rig.parentsFirst.size() != rig.parts.size()) throw IndexFault("loose parts in " + rig.name);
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

Rig readRig(const Art& art, const std::filesystem::path& index, const std::string& name, const json& entry) {
  Rig rig;
  rig.name = name;
  rig.index = index.string();
  for (const json& part : entry.at("parts")) {
    rig.parts.push_back(
        {.name = part.at("name"),
         .parent = indexAt(part.at("parent"), entry.at("parts").size(), name),
         .offset = readVec2(part.at("offset"), 0, name),
         .setup = {.alpha = finiteAt(part.at("alpha"), name), .picture = readPictureName(art, part.at("picture"))}});
  }
  orderParentsFirst(rig);
  rig.bounds = boundsAsDrawn(rig);
  for (const json& source : entry.at("animations")) {
    Animation& animation = rig.animations.emplace_back();
    animation.name = source.at("name");
    // Never none: a looped pose is taken modulo its length.
    animation.duration =
        static_cast<float>(numberAt(source.at("duration"), std::numeric_limits<float>::min(), kLongestAnimation, name));
    for (const json& channel : source.at("channels")) animation.channels.push_back(readChannel(art, rig, channel));
  }
  return rig;
}

}  // namespace

Art::Art(const std::filesystem::path& folder) : index_(folder / kIndexFile) {
  const std::string damaged = index_.string() + " is missing or damaged: ";
  try {
    readIndex(index_);
  } catch (const IndexFault& fault) {
    throw std::runtime_error(damaged + fault.what());
  } catch (const std::exception&) {  // the library's words, not ours: the index is not of the shape it should be
    throw std::runtime_error(damaged + "it is not an index of the art");
  }
  for (const AtlasPage& page : pages_) {
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(page.file, missing);
    if (missing) throw std::runtime_error(page.file.string() + " is missing or damaged");
    if (bytes != page.fileSize) {
      throw std::runtime_error(page.file.string() + " has " + std::to_string(bytes) + " bytes where " +
                               index_.string() + " gives " + std::to_string(page.fileSize) +
                               ": one of them is damaged");
    }
  }
}

void Art::readIndex(const std::filesystem::path& file) {
  const SmallFile read = readBoundedFile(file, kLargestIndex);
  if (read.outcome == SmallFile::Outcome::missing) throw IndexFault("it cannot be opened");
  if (read.outcome == SmallFile::Outcome::damaged) throw IndexFault("it " + read.fault);
  const json index = json::parse(read.text, nullptr, false);
  if (index.is_discarded()) throw IndexFault("it is not JSON");

  for (const json& page : index.at("pages")) pages_.push_back(readPage(file, page));
  for (const auto& [name, entry] : index.at("pictures").items()) pictures_[name] = readPicture(name, entry, pages_);
  for (const auto& [name, entry] : index.at("rigs").items()) rigs_[name] = readRig(*this, file, name, entry);
  const auto& glyphs = index.at("font").get_ref<const json::array_t&>();
  // The font has a glyph for each letter that the game draws, a space too, none left out.
  if (glyphs.size() != font_.glyphs.size()) {
    throw IndexFault("its font has " + std::to_string(glyphs.size()) + " letters where the game draws " +
                     std::to_string(font_.glyphs.size()));
  }
  for (size_t letter = 0; letter < glyphs.size(); ++letter) {
    font_.glyphs[letter] = {readPictureName(*this, glyphs[letter].at("picture")),
                            finiteAt(glyphs[letter].at("advance"), "the font")};
  }
}

const Picture& Art::picture(std::string_view name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) throw std::out_of_range(index_.string() + " has no picture " + std::string(name));
  return found->second;
}

const Rig& Art::rig(std::string_view name) const {
  const auto found = rigs_.find(name);
  if (found == rigs_.end()) throw std::out_of_range(index_.string() + " has no rig " + std::string(name));
  return found->second;
}

}  // namespace engine
