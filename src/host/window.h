#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/platform/screen.h"
#include "host/sdl.h"

namespace host {

/// The window and its renderer.
class Window {
 public:
  enum class Mode { resizable, fullscreen, offscreen };

  /// Software GL can fail in a window of 23,200 pixels a side. A window manager keeps the window within it.
  static constexpr int kLargestSide = engine::Screen::kLargestSide;  // pixels
  /// The size of a window that no size is asked for, where the desktop has room for it.
  static constexpr glm::ivec2 kUsualSize{1280, 720};  // pixels

  /// Far more than a desktop shows, and small enough for any display to take as one property.
  static constexpr int kLargestIconSide = 512;  // pixels

  /// Throws if there is no display, unless it is `offscreen`, or if nothing can draw in the window. The window shows
  /// with `icon`, a PNG file, from its first moment; with none if that is empty, damaged or larger than the largest.
  /// It is `size` pixels, or with none the usual size or the largest of its shape that the desktop's usable area has
  /// room for, in the middle of that area. In full screen it takes the desktop's size, whatever is asked.
  Window(const std::string& title, std::optional<glm::ivec2> size, Mode mode, std::string_view icon = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Renderer& renderer() const { return *renderer_; }
  /// Whether a system event of the display tells that another program has destroyed the window, as a session manager
  /// may. Once it has, the window is left to go with the process.
  bool isDestroyedBy(const SDL_SysWMmsg& message);
  bool hasIcon() const { return hasIcon_; }
  /// When no graphics driver works: slower, but it draws.
  bool drawsInSoftware() const;
  /// Takes the size that the display has told last, and tells a window larger than the largest side to shrink to it.
  /// Without a window manager anyone may stretch it. A window that no size was asked for is also made small enough
  /// for its frame to fit the desktop's usable area, and moved for the frame to stand in its middle, once, as soon as
  /// a window manager has framed it.
  void shrinkIfTooLarge();
  /// False while the window is larger than the largest side, as it was when last told. A full screen cannot shrink,
  /// and is drawn whatever its size, in a middle part of at most the largest side.
  bool isDrawable() const;
  /// In the pixels that are drawn.
  engine::Vec2 pixelSize() const;
  /// In the points that the mouse reports, of which a dense display has fewer.
  engine::Vec2 pointSize() const;

 private:
  void fitToFrame();
  /// So that the display's errors about the window, which give its number, are known for its own.
  void nameToDisplayErrors();

  Mode mode_;
  bool isFittedToFrame_ = true;
  bool isGone_ = false;  // destroyed by another program
  Subsystem video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  bool hasIcon_ = false;
};

}  // namespace host
