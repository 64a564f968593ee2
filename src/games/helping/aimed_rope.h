#pragma once

#include "shell/common/game.h"

namespace game {

struct AimedRopeData {
  Object& mh_objRopeTransf;    // hangs down its local -y from the anchor, and is scaled to its length
  Skeleton& mh_skelAnimation;  // the cub, who works it
  float m_speed;               // of the rope's scale, a second
};

/// A rope that turns towards a tap below its anchor, runs out to it at an even speed, and is pulled in again.
class AimedRope : public Behaviour<AimedRopeData> {
 public:
  using Behaviour::Behaviour;

  /// Whether the rope is out, so that a tap does nothing.
  bool f_GetScalingState() const { return m_isScaling; }

  /// Holds `load` at `place()` until this throw is over, and lets go even if the next begins at once.
  template <class Place>
  Routine carry(Object& load, Place place) const {
    for (const unsigned thisThrow = throwNumber_; m_isScaling && throwNumber_ == thisThrow;) {
      load.setPosition2D(place());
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
  float f_GetDistance() const { return distance2D(mh_objRopeTransf.position(), pointer().position); }

  unsigned throwNumber_ = 0;
};

}  // namespace game
