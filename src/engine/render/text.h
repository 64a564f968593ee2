#pragma once

#include <string>

#include "engine/math/affine.h"
#include "engine/render/renderer.h"

namespace engine {

struct Font;

struct TextStyle {
  float size = 0.1f;      // units to the em
  float wrapWidth = 100;  // units; longer lines break between words
  Color color = kWhite;
};

/// Adds `text`, centred on the origin of `place` both ways.
void addText(DrawList& list, const Font& font, std::string_view text, const TextStyle& style, const Affine& place);

/// Lines of text centred on its object.
class Text : public Renderer {
 public:
  Text(std::string shown, TextStyle style, Sorting initialSorting)
      : Renderer(initialSorting), text(std::move(shown)), style_(style) {}

  std::string text;

 protected:
  void addQuads(DrawList& list) const override;

 private:
  TextStyle style_;
};

}  // namespace engine
