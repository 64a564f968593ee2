/*
 * Measures frames by taking over the session's runFrame hook, so stepping the session lands in
 * measureFrame. That times the world's step and draw together and adds to reading_, which take()
 * hands over and resets. Draw calls and overdraw are worked out after the clock has stopped, and
 * are kept as maxima.
 */
#include "bench/meter.h"

#include <chrono>

#include "bench/heap.h"
#include "shell/celebration/ending_fx.h"
#include "shell/game_scenes.h"

namespace bench {
namespace {

using namespace engine;
using Polygon = std::vector<Vec2>;

/// The part of `polygon` where `side` times the coordinate is at most `limit`.
Polygon cut(const Polygon& polygon, int axis, float side, float limit) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float beyondA = side * a[axis] - limit, beyondB = side * b[axis] - limit;
    if (beyondA <= 0) kept.push_back(a);
    // An edge whose ends lie strictly on opposite sides gains its crossing point. With side 1 and
    // limit 1, an edge from 0 to 3 has distances -1 and 2, so it is cut a third of the way along,
    // at 1.
    if (beyondA * beyondB < 0) kept.push_back(lerp(a, b, beyondA / (beyondA - beyondB)));
  }
  return kept;
}

/// Whole quads count, transparent pixels and all, as they do on the graphics card.
float screensCovered(const DrawList& list) {
  float area = 0;
  for (const DrawList::Quad& quad : list.quads()) {
    Polygon shown(quad.corners.begin(), quad.corners.end());
    for (const int axis : {0, 1}) {
      // Both sides use the view's max, which relies on a view centred on the origin.
      for (const float side : {-1.0f, 1.0f}) shown = cut(shown, axis, side, list.view().max[axis]);
    }
    float twice = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      const Vec2 a = shown[i], b = shown[(i + 1) % shown.size()];
      twice += a.x * b.y - a.y * b.x;
    }
    area += std::abs(twice) / 2;
  }
  return area / (list.view().size().x * list.view().size().y);
}

size_t balloonCount() { return game::C_GameScenes::f_GetEndingFX().object().children().size(); }

}  // namespace

Meter::Meter(playtest::Session& session) : session_(session) {
  // The hook holds this, so the meter must outlive any frame the session runs.
  session.runFrame = [this](World& world, float seconds) { measureFrame(world, seconds); };
}

void Meter::measureFrame(World& world, float seconds) {
  constexpr size_t kSoundsInAFrame = 64;
  // Room is made before the allocation count is read, so up to 64 recorded sounds do not make a
  // frame count as allocating.
  session_.sounds.clear();
  session_.sounds.reserve(kSoundsInAFrame);
  const std::string_view scene = session_.scene();
  const size_t balloons = balloonCount();
  const long allocations = allocationCount();

  const auto start = std::chrono::steady_clock::now();
  world.frame(seconds);
  world.draw(list_);
  reading_.workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const bool isSteady = reading_.frames > 0 && scene == session_.scene() && balloons == balloonCount();
  reading_.allocatingFrames += isSteady && allocations != allocationCount();
  ++reading_.frames;
  reading_.gameSeconds += seconds;
  // A frame that changes scene still adds its time, but stays out of the maxima.
  if (scene != session_.scene()) return;
  reading_.drawCalls = std::max(reading_.drawCalls, list_.batchCount());
  reading_.overdraw = std::max(reading_.overdraw, screensCovered(list_));
}

}  // namespace bench
