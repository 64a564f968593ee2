#pragma once

#include "engine/math/vector.h"
#include "host/sdl.h"

namespace host {

/// The window and its renderer.
class Window {
 public:
  enum class Mode { resizable, fullscreen, offscreen };

  /// Throws if there is no display, unless it is `offscreen`, or if nothing can draw in the window.
  Window(const std::string& title, int width, int height, Mode mode);

  SDL_Renderer& renderer() const { return *renderer_; }
  /// When no graphics driver works: slower, but it draws.
  bool drawsInSoftware() const;
  /// In the pixels that are drawn.
  engine::Vec2 pixelSize() const;
  /// In the points that the mouse reports, of which a dense display has fewer.
  engine::Vec2 pointSize() const;

 private:
  Subsystem video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace host
