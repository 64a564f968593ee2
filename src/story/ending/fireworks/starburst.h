#pragma once

#include "engine/render/renderer.h"
#include "shell/common/game.h"

namespace game {

/// How the sparks fly and fade, in shares of the burst's time where not said.
struct StarburstLook {
  float braking;    // how soon the sparks slow: their way out is 1 - e^(-braking × share)
  Vec2 droop;       // units that they have sunk at the end
  float tailLag;    // how far behind a spark its tail begins
  float fadeOut;    // the last share, over which they fade
  float whiteHeat;  // how much paler a spark is than its tail, 0 to 1
  float flashTime;  // the first share, over which the flash dies away
  float brightest;  // the flash's alpha at first
  Vec2 flashScale;  // of the glow picture, in the sky
  Vec2 shineScale;  // of the glow picture, on the water
};

struct StarburstData {
  const Picture& m_spark;
  const Picture& m_tail;      // it ends at the origin and lies to the left of it
  const Picture& m_glow;      // the flash in the sky, and its shine below
  std::vector<Vec2> m_shape;  // where the sparks come to rest, from the middle
  Color m_color;
  float m_shineY;  // the world height of the water that the flash lights up
  float m_time;    // seconds until the sparks have gone out
  StarburstLook m_look;
};

/// Sparks that fly apart into a figure and droop. Being thin, they fill the sky at little overdraw.
class Starburst : public Behaviour<StarburstData, Renderer> {
 public:
  using Behaviour::Behaviour;

  /// From where its object is now.
  void play();

 private:
  void onDisable() override;
  void lateUpdate() override { step_ = std::min(step_ + frameTime() / m_time, 1.0f); }
  void addQuads(DrawList& list) const override;

  void addFlash(DrawList& list) const;
  Vec2 sparkAt(Vec2 rest, float step) const;

  Vec2 middle_{};
  float step_ = 1;
};

}  // namespace game
