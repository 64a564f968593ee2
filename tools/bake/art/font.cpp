/*
 * Renders each character from kFirst to kLast as a picture of its own and appends one font entry
 * per character, in that order, with its picture name and advance in ems.
 */
#include "bake/art/font.h"

#include <nlohmann/json.hpp>

#include "engine/assets/art.h"

namespace bake {
namespace {

constexpr const char* kFamily = "Quicksand";
constexpr int kEm = 52;  // pixels

}  // namespace

void selectFont(cairo_t* painter, double pixels) {
  cairo_select_font_face(painter, kFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(painter, pixels);
}

void cutFont(Cuttings& cuttings) {
  for (char letter = engine::Font::kFirst; letter <= engine::Font::kLast; ++letter) {
    const std::string text(1, letter);
    Rect bounds{{-1, -1}, {2, 2}};  // in ems around the pen, with room for any glyph
    const Image image(3 * kEm, 3 * kEm);
    const Painter painter = image.painter();
    selectFont(painter.get(), kEm);
    cairo_text_extents_t extents;
    cairo_text_extents(painter.get(), text.c_str(), &extents);
    // Puts the pen 52 pixels from the left and 104 from the top of a square of 156, which matches
    // bounds: one em to the left and below, two to the right and above.
    cairo_move_to(painter.get(), kEm, 2 * kEm);
    cairo_text_path(painter.get(), text.c_str());
    cairo_set_source_rgb(painter.get(), 1, 1, 1);
    cairo_fill(painter.get());

    // Stays null for a character that leaves no ink, which still gets an entry with its advance.
    Json picture;
    if (image.inkBounds().width > 0) {
      picture = "@font/" + std::to_string(letter);
      const Image glyph = trimmed(image, bounds);
      cuttings.pictures.push_back({picture, "font", glyph, bounds});
    }
    cuttings.font->push_back({{"picture", picture}, {"advance", rounded(static_cast<float>(extents.x_advance) / kEm)}});
  }
}

}  // namespace bake
