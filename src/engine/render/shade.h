#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// Looks like a black cover over the whole screen, as opaque as its alpha. It darkens what is behind it instead of
/// drawing over it, so a fade costs no overdraw.
class Shade : public Renderer {
 public:
  explicit Shade(Sorting initialSorting) : Renderer(initialSorting) { color = rgb(0x000000, 0); }

 protected:
  void addQuads(DrawList& list) const override { list.darkenBehind(color.a); }
};

}  // namespace engine
