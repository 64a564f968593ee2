/*
 * Rasterises an SVG through librsvg onto a cairo surface and saves the result as a PNG, with an
 * error that names the SVG if loading or drawing fails.
 */
#include "bake/art/icon.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "bake/art/image.h"
#include "engine/assets/art.h"

namespace bake {

void bakeIcon(const std::filesystem::path& svg, const std::filesystem::path& png) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(rsvg_handle_new_from_file(svg.c_str(), &error),
                                                               g_object_unref);
  constexpr double kSide = engine::Art::kIconSide;
  const Image image(engine::Art::kIconSide, engine::Art::kIconSide);
  // Spans the whole image, so the drawing is scaled to fit it whatever size the SVG states.
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  if (!handle || !rsvg_handle_render_document(handle.get(), image.painter().get(), &viewport, &error)) {
    // Copied into a string first, because the message belongs to the error that is freed next.
    const std::string reason = error ? error->message : "it cannot be drawn";
    if (error) g_error_free(error);
    throw std::runtime_error(svg.string() + ": " + reason);
  }
  image.writePng(png);
}

}  // namespace bake
