#pragma once

#include "shell/common/motions.h"

namespace game {

struct AimedRopeData {
  Object& mh_objRopeTransf;    // hangs down its local -y from the anchor, and is scaled to its length
  Skeleton& mh_skelAnimation;  // the cub, who works it
  float m_speed;               // of the rope's scale, a second
  float m_drawInRate;          // of the glide of a caught thing onto its place on the rope: one over its seconds
  float m_edgeMargin = 0;      // units that the rope's end keeps inside the screen's sides, so that its catch shows
};

/// A rope that turns towards a tap below its anchor, runs out to it at an even speed, and is pulled in again.
class AimedRope : public Behaviour<AimedRopeData> {
 public:
  using Behaviour::Behaviour;

  /// Whether the rope is out, so that a tap does nothing.
  bool f_GetScalingState() const { return m_isScaling; }

  /// Draws `load` in onto `place()` and holds it there until this throw is over, and lets go even if the next begins
  /// at once.
  template <class Place>
  Routine carry(Object& load, Place place) const {
    DrawIn way(load.position(), m_drawInRate);
    for (const unsigned thisThrow = throwNumber_; m_isScaling && throwNumber_ == thisThrow;) {
      load.setPosition2D(way.next(place(), frameTime()));
      co_await nextFrame();
    }
  }

 protected:
  /// A throw of `distance` units, or with 0 the pull back.
  virtual void f_ScaleRope(float distance) = 0;

  /// Pulled in, and hanging straight down.
  void resetRope();
  Routine stretch(float ropeScale);
  /// While this holds there is no new throw, and one that is under way must leave the cub to his cheering.
  static bool isCelebrating();

  bool m_isScaling = false;  // from a throw until the rope is in again

 private:
  void update() override;

  void f_SetRotation() { mh_objRopeTransf.setRotation(turnZ(f_GetAngle())); }
  float f_GetAngle() const;
  float f_GetDistance() const { return distance2D(mh_objRopeTransf.position(), aim()); }
  /// Where the tap sends the rope's end: there, or as near as the margin from the sides allows.
  Vec2 aim() const;

  unsigned throwNumber_ = 0;
};

}  // namespace game
