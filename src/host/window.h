#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "host/sdl.h"

namespace host {

/// The window and its renderer.
class Window {
 public:
  enum class Mode { resizable, fullscreen, offscreen };

  /// Software GL can fail in a window of 23,200 pixels a side, and 8K screens have 7,680. A window manager keeps the
  /// window within it.
  static constexpr int kLargestSide = 8192;  // pixels

  /// Throws if there is no display, unless it is `offscreen`, or if nothing can draw in the window.
  Window(const std::string& title, int width, int height, Mode mode);

  SDL_Renderer& renderer() const { return *renderer_; }
  /// Gives the window the picture of a PNG file, for the desktop to show. False if it is not one.
  bool setIcon(std::string_view png);
  /// When no graphics driver works: slower, but it draws.
  bool drawsInSoftware() const;
  /// Takes the size that the display has told last, and tells a window larger than the largest side to shrink to it.
  /// Without a window manager anyone may stretch it.
  void shrinkIfTooLarge();
  /// False while the window is larger than the largest side, as it was when last told.
  bool isDrawable() const;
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
