#pragma once

#include "shell/audio/sounds_fwd.h"
#include "shell/common/game.h"

namespace game {

class C_DrownAnimalsPool;
class C_DrownHelp;
class C_DrownLifeBuoy;
class C_DrownShipPoints;

struct DrownAnimalData {
  Skeleton& mh_skelAnimation;
  Collider& mh_collider;
  int m_audioSourceNumb;  // its own voice source, so that all three can call at once
  Voice m_audioClipNumb;
  Object& mh_objAnimalPoint;  // the rope's end, which it follows once caught
  float m_drawInRate;         // of its glide into the ring: one over its seconds
  C_DrownShipPoints& mc_DrownShipPoints;
  Link<C_DrownLifeBuoy> mc_DrownLifeBuoy;
  Link<C_DrownAnimalsPool> mc_DrownAnimalsPool;
  Link<C_DrownHelp> mc_DrownHelp;
};

/// An animal in the water: it floats and calls for help, is towed in, and ends on deck.
class C_DrownAnimal : public Behaviour<DrownAnimalData> {
 public:
  using Behaviour::Behaviour;

  /// The buoy has caught it.
  void f_Follow();
  void f_SetHappy() { mh_skelAnimation.loop("happy"); }
  bool isRescued() const { return m_isRescued; }

 private:
  void onAwake() override;
  void onStart() override;
  void onTrigger(Collider& other) override;

  void f_ToFloat();
  void f_GetRescued();
  Routine follow();
  Routine getRescued();

  bool m_isRescued = false;
};

}  // namespace game
