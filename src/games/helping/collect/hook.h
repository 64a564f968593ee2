#pragma once

#include "games/helping/aimed_rope.h"
#include "games/helping/jaws.h"

namespace game {

struct CollectHookData {
  Object& mh_objHookPointTransf;  // the rope's end
  Object& mh_objHookTransf;       // the claw, which follows that point
  Object& mh_objGrabPointTransf;  // where a caught thing hangs
  Jaws& mc_Jaws;
};

/// The claw on its rope. It goes out with open jaws, and brings back whatever it touches.
class C_CollectHook : public Behaviour<CollectHookData, AimedRope> {
 public:
  using Behaviour::Behaviour;

  static constexpr float kScalePerUnit = 2;  // of the rope's length

  void f_ResetLevel();
  /// The claw has met something: the rope stops, and the pull back begins once the jaws have closed.
  void f_Grab();
  Vec3 f_GetGrabPointPosition() const { return mh_objGrabPointTransf.position(); }

 private:
  void lateUpdate() override;
  void f_ScaleRope(float distance) override;

  Routine throwRope(float distance);
  Routine closeHook();
  Routine pullRope();
  void react();

  bool m_isGrabbed = false;  // on this throw
};

}  // namespace game
