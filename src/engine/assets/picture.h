#pragma once

#include <string>

#include "engine/math/rect.h"

namespace engine {

/// The art is drawn at this many pixels to a world unit, and baked at it.
inline constexpr float kPixelsPerUnit = 500;
/// A picture may be baked sharper than it is drawn, but never more than this many times: one drawn smaller than its
/// pixels allow is damaged, and a strip of it would be repeated without end.
inline constexpr float kSharpestBake = 4;

/// A baked picture: a piece of an atlas page. It lives as long as its `Art`.
struct Picture {
  std::string name;
  int page = 0;
  Rect bounds;  // world units around the picture's origin
  Rect uv;      // 0..1 on the page; `min` is the bottom left corner of the picture
  Vec2 texel;   // one pixel of the page in uv, pointing from `min` towards `max`
};

}  // namespace engine
