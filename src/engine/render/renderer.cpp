/*
 * Lists a renderer with its world while it is switched on, and gives it a serial that settles its
 * depth among equal sortings.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct RendererCount {
  std::uint64_t made = 0;
};

}  // namespace

Renderer::Renderer(Sorting initialSorting)
    : sorting(initialSorting), serial_(++World::current().shared<RendererCount>().made) {}

Rect Renderer::bounds() const { return object().toScreenPlane().bounds(localBounds()); }

bool Renderer::isVisible() const { return isActive() && bounds().overlaps(screen().view()); }

void Renderer::draw(DrawList& list) const {
  if (color.a <= 0) return;
  // Comes before `addQuads`, whose quads and darkening go to the newest run.
  list.setRank(rank());
  addQuads(list);
}

void Renderer::onEnable() { world().renderers().add(*this); }
void Renderer::onDisable() { world().renderers().remove(*this); }

}  // namespace engine
