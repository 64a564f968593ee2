#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/rig.h"

namespace engine {

struct AtlasPage {
  std::filesystem::path file;
  std::filesystem::path index;  // the file that describes it, which its errors name too
  int width = 0;                // pixels
  int height = 0;
  std::uintmax_t fileSize = 0;  // bytes
};

/// The printable ASCII letters, one world unit to the em.
struct Font {
  struct Glyph {
    const Picture* picture = nullptr;  // none for a space
    float advance = 0;
  };

  static constexpr char kFirst = ' ';
  static constexpr char kLast = '~';

  /// A question mark stands in for a letter that the font lacks.
  const Glyph& glyph(char letter) const { return glyphs[(letter < kFirst || letter > kLast ? '?' : letter) - kFirst]; }

  std::array<Glyph, kLast - kFirst + 1> glyphs;
};

/// Every baked picture and rig. It holds no pixels: the host reads those from the atlas pages.
class Art {
 public:
  static constexpr std::string_view kIndexFile = "art.json";
  /// The window's icon, drawn from the desktop entry's.
  static constexpr std::string_view kIconFile = "icon.png";
  static constexpr int kIconSide = 128;                    // pixels
  static constexpr std::uintmax_t kLargestIcon = 1 << 20;  // bytes, many times the baked one
  // Many times the largest that the bake makes (half a MiB and 5 MiB). A larger file is taken for damage and left
  // unread, so that a file with a hole that claims gigabytes cannot swell the start.
  static constexpr std::uintmax_t kLargestIndex = 8 << 20;  // bytes
  static constexpr std::uintmax_t kLargestPage = 64 << 20;

  /// Reads the index in `folder`. Throws an error naming the file if that or a page is missing or damaged.
  explicit Art(const std::filesystem::path& folder);
  Art(const Art&) = delete;
  Art& operator=(const Art&) = delete;

  /// These two throw an error that names the index and what it lacks.
  const Picture& picture(std::string_view name) const;
  const Rig& rig(std::string_view name) const;

  const std::map<std::string, Picture, std::less<>>& pictures() const { return pictures_; }
  const std::map<std::string, Rig, std::less<>>& rigs() const { return rigs_; }
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const Font& font() const { return font_; }

 private:
  void readIndex(const std::filesystem::path& file);

  std::filesystem::path index_;
  std::vector<AtlasPage> pages_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<std::string, Rig, std::less<>> rigs_;
  Font font_;
};

}  // namespace engine
