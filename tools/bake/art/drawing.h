#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/image.h"

namespace bake {

/// The attributes of an SVG element.
struct Attributes : std::map<std::string, std::string> {
  std::string get(const std::string& name, const std::string& fallback = "") const;
  /// Exactly `count` numbers apart by spaces or commas; zeros if the attribute is absent.
  std::vector<float> numbers(const std::string& name, size_t count) const;
  /// `data-pivot` in world units.
  Vec2 pivot() const;
};

/// One SVG source, in one of its colourings.
class Drawing {
 public:
  /// The file as drawn, then each of its `data-variant-*` colourings.
  static std::vector<Drawing> readWithVariants(const std::filesystem::path& file);

  /// "" as drawn, "_dusk" for the variant "dusk".
  const std::string& suffix() const { return suffix_; }
  const Attributes& root() const { return root_; }
  /// The top-level groups, in drawing order.
  const std::vector<Attributes>& groups() const { return groups_; }

  /// Renders one group, or without one the whole drawing, around `origin`. Nothing if it draws nothing.
  std::optional<Cutout> cut(const Attributes* group, Vec2 origin) const;

 private:
  Drawing(const std::string& text, std::string suffix);

  std::string suffix_;
  Attributes root_;
  std::vector<Attributes> groups_;
  std::shared_ptr<RsvgHandle> handle_;
};

}  // namespace bake
