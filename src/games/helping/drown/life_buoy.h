#pragma once

#include "shell/common/game.h"

namespace game {

class C_DrownAnimalsPool;
class C_DrownLifeBuoy;

struct DrownBuoyTriggerData {
  Link<C_DrownLifeBuoy> mc_DrownLifeBuoy;
  Collider& mh_collider;
};

/// The part of the buoy that catches, and only on its way out.
class C_DrownBuoyTrigger : public Behaviour<DrownBuoyTriggerData> {
 public:
  using Behaviour::Behaviour;

  void f_SetColliderState(bool _state) { mh_collider.setEnabled(_state); }

 private:
  void onTrigger(Collider& other) override;
};

struct DrownLifeBuoyData {
  Object& mh_objRopeTransf;         // hangs down its local -y from the cub's paws, half a unit long at scale 1
  Object& mh_objCirclePointTransf;  // the rope's end
  Sprite& mh_objCircleSprRend;      // the ring, which follows that point
  Skeleton& mh_skelAnimationBear;
  std::array<const Picture*, 2> mm_circleSprites;  // at rest, and turned
  float m_smoothTime;                              // seconds, of the rope's stretch and pull
  C_DrownBuoyTrigger& mc_DrownBuoyTrigger;
  Link<C_DrownAnimalsPool> mc_DrownAnimalsPool;
};

/// The rope and ring that the cub throws where the child taps.
class C_DrownLifeBuoy : public Behaviour<DrownLifeBuoyData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  /// The ring has met an animal: the throw ends here, and the pull begins a moment later.
  void f_RescueAnimal();
  void f_SetSprite(size_t number) { mh_objCircleSprRend.picture = mm_circleSprites.at(number); }
  bool isBusy() const { return m_isScaling; }

 private:
  void update() override;

  void f_SetRotation(Vec2 tap);
  /// Degrees by which the hanging rope must turn to point at `tap`.
  float f_GetAngle(Vec2 tap) const;
  float f_GetDistance(Vec2 tap) const;
  /// A throw of `distance` units, or with 0 the pull.
  void f_ScaleRope(float distance);
  void f_Spin() { start("spin", spin()); }
  void f_StopSpin();
  void f_HideCircle() { mh_objCircleSprRend.picture = nullptr; }

  Routine throwRope(float distance);
  Routine pullRope();
  Routine stretch(float ropeScale, float ringScale);
  Routine spin();
  Routine rescueAnimal();

  bool m_isScaling = false;  // from a throw until the rope is in again
};

}  // namespace game
