#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A baked sound. The engine knows only how long it is; the host's mixer reads the file.
struct Clip {
  std::string name;  // its resource path, such as "Audio/UI/Button"
  std::string file;
  float length = 0;  // seconds
};

/// Every readable Ogg Vorbis file below a folder, by resource path.
class Clips {
 public:
  // Ten times the longest tune that the bake makes. A larger file is left out as damaged, so that a file with a hole
  // that claims gigabytes is never read.
  static constexpr std::uintmax_t kLargestFile = 8 << 20;  // bytes

  explicit Clips(const std::string& folder);
  Clips(const Clips&) = delete;
  Clips& operator=(const Clips&) = delete;

  /// Null if it is missing or damaged.
  const Clip* find(std::string_view name) const;
  const std::map<std::string, Clip, std::less<>>& all() const { return clips_; }

 private:
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
