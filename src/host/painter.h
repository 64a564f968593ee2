#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "host/atlas_textures.h"
#include "host/software_cuts.h"
#include "host/window.h"

namespace host {

/// Draws a world into a window, letterboxed, with one call for each run of quads on one atlas page.
class Painter {
 public:
  /// A quad's corners, in the order of the draw list's.
  using Corners = std::array<engine::Vec2, 4>;

  Painter(Window& window, const engine::Art& art);

  /// Draws the frame and shows it.
  void present(engine::World& world);
  /// Draws the frame into a PNG file. False if that cannot be written.
  bool saveShot(engine::World& world, const std::string& file);

 private:
  void paint(engine::World& world);
  void addQuad(const engine::DrawList::Quad& quad, engine::Vec2 viewportSize);
  /// The quad as it stands, for OpenGL.
  void addWhole(const Corners& pixels, const engine::Rect& uv, SDL_Color color);
  /// A piece of a quad, for the software renderer to copy as a box.
  void addUpright(const UprightPiece& piece, engine::Vec2 pageSize, SDL_Color color);
  /// Draws what has been added, all of it on that page. A refusal is told once.
  void flush(int page, const engine::Log& log);

  Window& window_;
  AtlasTextures textures_;
  engine::DrawList list_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<engine::Vec2> pageSizes_;      // texels
  std::vector<UprightPiece> uprightPieces_;  // of the quad being added, in software
  std::vector<TexelTriangle> triangles_;     // the same
  // SDL's software renderer cuts a rectangle's corner and its size to whole pixels each, so pieces that meet would
  // leave a pixel's gap between them. Corners on whole pixels meet exactly.
  bool snapsToPixels_;
  bool hasToldOfRefusal_ = false;
};

}  // namespace host
