#pragma once

#include "engine/math/rect.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that draws.
class Renderer : public Component {
 public:
  Sorting sorting;
  Color color = kWhite;  // multiplies what is drawn

  DrawRank rank() const { return {sorting, serial_}; }
  /// In the world.
  Rect bounds() const;
  /// In the world, of what is drawn now: a rig in its current pose. Empty, at the object, if nothing is drawn.
  virtual Rect drawnBounds() const { return bounds(); }
  /// Switched on with bounds that overlap the camera's view, whatever the alpha.
  bool isVisible() const;

  void draw(DrawList& list) const;

 protected:
  explicit Renderer(Sorting initialSorting);

  void onEnable() override;
  void onDisable() override;

  virtual Rect localBounds() const { return {}; }
  virtual void addQuads(DrawList& list) const = 0;

 private:
  std::uint64_t serial_;
};

}  // namespace engine
