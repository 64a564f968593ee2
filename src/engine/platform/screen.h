#pragma once

#include "engine/math/rect.h"

namespace engine {

/// What the fixed camera shows: y from -1 to 1, and as much x as the screen had room for at launch.
class Screen {
 public:
  static constexpr float kNarrowest = 4.0f / 3;
  static constexpr float kWidest = 21.0f / 9;
  /// Pixels that a screen may have along either side, and a window may grow to: more than 8K screens have.
  static constexpr int kLargestSide = 8192;

  /// From the display's size in pixels. A shape outside 4:3 to 21:9 is letterboxed.
  Screen(int displayWidth, int displayHeight);

  /// Pixels, without the letterbox.
  int width() const { return static_cast<int>(size_.x + 0.5f); }
  int height() const { return static_cast<int>(size_.y + 0.5f); }
  bool isPortrait() const { return portrait_; }

  /// The world x of the right edge.
  float halfWidth() const { return size_.x / size_.y; }
  Rect view() const { return {{-halfWidth(), -1}, {halfWidth(), 1}}; }
  /// The nearest point of the view. Every touch passes through it: one on the letterbox, or dragged out of the window,
  /// counts at the edge.
  Vec2 clampToView(Vec2 point) const;

  /// Where the view lies in a window of that size, in pixels from the top left: centred, and at most the largest side
  /// along either, so that a full screen larger than that still draws, within a black frame.
  Rect letterbox(Vec2 windowSize) const;
  /// From pixels, counted from the top left, of a window of that size.
  Vec2 toWorld(Vec2 pixel, Vec2 windowSize) const;
  Vec2 toWorld(Vec2 pixel) const { return toWorld(pixel, size_); }

 private:
  Vec2 size_;
  bool portrait_;
};

}  // namespace engine
