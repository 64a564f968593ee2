/*
 * Breaks text into lines and places it one glyph at a time. The same line breaker runs twice over
 * the text, first to find the height of the block and then to draw it. Widths stay in ems, and the
 * size of the style turns them into units only as a glyph is placed.
 */
#include "engine/render/text.h"

#include "engine/assets/art.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;  // ems
constexpr float kMidHeight = 0.33f;   // ems from the baseline to the middle of a line

float widthOf(const Font& font, std::string_view text) {
  float width = 0;
  for (const char letter : text) width += font.glyph(letter).advance;
  return width;
}

/// Takes the first line, of at most `room` ems unless it is one word, off `text`.
std::string_view takeLine(const Font& font, std::string_view& text, float room) {
  std::string_view line = text.substr(0, text.find('\n'));
  while (widthOf(font, line) > room && line.rfind(' ') != line.npos) line = line.substr(0, line.rfind(' '));
  // The extra one drops the space or newline at the cut. The last line has neither after it, hence
  // the clamp.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

void addText(DrawList& list, const Font& font, std::string_view text, const TextStyle& style, const Affine& place) {
  const float room = style.wrapWidth / style.size;
  float height = 0;
  for (std::string_view rest = text; !rest.empty(); takeLine(font, rest, room)) height += kLineHeight;

  // Two lines give a height of 2.5, so their baselines lie at 0.295 and -0.955 and their middles
  // at 0.625 and -0.625.
  Vec2 pen{0, (height - kLineHeight) / 2 - kMidHeight};
  for (; !text.empty(); pen.y -= kLineHeight) {
    const std::string_view line = takeLine(font, text, room);
    pen.x = -widthOf(font, line) / 2;
    for (const char letter : line) {
      const Font::Glyph& glyph = font.glyph(letter);
      if (glyph.picture)
        list.add(*glyph.picture, place * Affine::of(pen * style.size, 0, Vec2{style.size}), style.color);
      pen.x += glyph.advance;
    }
  }
}

void Text::addQuads(DrawList& list) const {
  TextStyle style = style_;
  style.color *= color;
  addText(list, world().art().font(), text, style, object().toScreenPlane());
}

}  // namespace engine
