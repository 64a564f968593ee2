#pragma once

#include <optional>

#include "shell/common/game.h"
#include "shell/common/math.h"

namespace game {

class C_Speedo;

struct ShipData {
  Object& mh_objParent;          // the whole ship: it rests at the world's origin, and is what sails and hides
  Object& mh_objShipTiltTransf;  // what a hit wobbles
  Object& mh_objThisTransf;      // the hull, which rocks and carries everything below
  Object& mh_bearSpot;
  Object& mh_passangerSpot;
  Object& mh_boxSpot;
  Object& mh_objLeftCorner;
  Object& mh_objRightCorner;
  Object* mh_splatters;  // the spray at the bow, if there is any
  float m_tiltTime;      // seconds of half a swing
};

/// How a scene's ships lie in the water.
struct Mooring {
  float tiltAngle = 2;   // degrees to each side
  float sprayScale = 1;  // 0 for a ship that lies still
};

/// One of a scene's six ships. The component sits on `mh_objParent`.
class Ship : public Behaviour<ShipData> {
 public:
  explicit Ship(ShipData data, Mooring mooring = {}) : Behaviour(data), mooring_(mooring) {}

  /// Puts the ship back as it was built and starts it rocking.
  virtual void f_StartTilting();
  /// Hides the ship, which ends all that it does.
  void f_StopTilting() { mh_objParent.setActive(false); }

  Object& f_GetBearSpot() const { return mh_bearSpot; }
  Object& f_GetPassangerSpot() const { return mh_passangerSpot; }
  Object& f_GetBoxSpot() const { return mh_boxSpot; }
  Object* f_GetSplatters() const { return mh_splatters; }

  /// Slides `scenery` to world x `endX` at the pace of the lever, with this ship's spray to match. `fullSpeed` is in
  /// units a second; even with the lever at the bottom it moves at a third of that. Over the last `slowsOver` units it
  /// slows evenly to a stop, where 0 stops it dead.
  Routine cruise(Object& scenery, float endX, float fullSpeed, const C_Speedo& lever, float slowsOver = 0);

 protected:
  /// A move of the whole ship along the world's x axis.
  struct Passage {
    float fromX = 0;
    float toX;
    float rate;  // steps a second
    Ease shape;
    float endScale = 1;
    std::optional<Range> spray{};  // its scale at the start and at the end
    float leavesAfter = 1;         // the step beyond which `leaveScene` is called, once
  };

  Routine sail(Passage passage);
  virtual void leaveScene() {}

  virtual Routine tilt();
  void resetPose();
  void setSprayScale(float scale);

 private:
  Mooring mooring_;
};

}  // namespace game
