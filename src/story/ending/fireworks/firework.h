#pragma once

#include "story/ending/fireworks/starburst.h"

namespace game {

struct FireworkData {
  Sprite& mh_objThisSprRend;                // the burst
  Particles& mh_objThisParticle;            // the trail
  Starburst& mh_objSparks;                  // thrown out as it bursts
  std::vector<const Picture*> mm_Firework;  // the burst's flip-book
  Color m_color;                            // of the burst, whose pictures are white
  Object& mh_objFireworkPos;                // the launch point
};

/// Rises from the box to somewhere in the sky, bursts, and sinks as it fades.
class C_TalkEndBox1_BoxFirework : public Behaviour<FireworkData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetFirework();
  void f_StartFirework();
  void f_FireworkAnimation();
  void f_ChangeSprites() { start("changeSprites", changeSprites()); }

  /// Busy, from its launch until its burst has faded.
  bool f_GetState() const { return m_isActive; }
  void f_SetState(bool state) { m_isActive = state; }

 private:
  Routine startFirework();
  Routine fireworkAnimation();
  Routine changeSprites();

  bool m_isActive = false;
};

}  // namespace game
