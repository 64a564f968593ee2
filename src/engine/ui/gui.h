#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/renderer.h"

namespace engine {

/// Immediate-mode buttons for developers' screens: a button exists in the frames in which `button` is called for it.
class Gui : public Renderer {
 public:
  /// `face` is a plain white picture.
  Gui(const Picture& face, Sorting initialSorting) : Renderer(initialSorting), face_(face) {}

  /// True when a touch that began on the button ends on it. In pixels from the screen's top left; `caption` must be a
  /// literal.
  bool button(int x, int y, int width, int height, std::string_view caption);

 protected:
  void lateUpdate() override;
  void addQuads(DrawList& list) const override;

 private:
  struct Button {
    Rect area;
    std::string_view caption;
    bool isDown;
  };

  const Picture& face_;
  std::vector<Button> called_;
  std::vector<Button> shown_;
  Vec2 pressedAt_{};
};

}  // namespace engine
