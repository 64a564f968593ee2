#pragma once

#include <deque>

#include "shell/celebration/balloon.h"

namespace game {

struct BalloonsPoolData {
  std::vector<Template<C_Balloon>> mm_BalloonsPref;
  Particles& mh_objConfetti;
  int m_balloonsOfEachType;  // made for each burst
  int m_maxOnScene;          // the next burst waits while `m_currentlyOnScene` is at least this
  int m_currentlyOnScene = 0;
};

/// The confetti and three bursts of balloons.
class C_BalloonsPool : public Behaviour<BalloonsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_Activate();
  void f_Deactivate();
  void f_ActivateBalloons();
  void f_DeactivateBalloons() { f_ResetPool(); }
  void f_ActivateConfetti() { mh_objConfetti.play(); }
  void f_DeactivateConfetti() { mh_objConfetti.stopAndClear(); }
  void f_EnqueueBalloon(C_Balloon& balloon) { mq_balloonsQueue.push_back(&balloon); }

 private:
  void update() override;
  void f_ResetPool();
  void f_FillPool();
  C_Balloon& f_DequeueBalloon();
  void f_Wait();
  void f_ShootBalloon(Vec2 _mousePosition);
  Routine activateBallons();
  Routine wait();

  std::vector<Object*> ml_balloons;
  std::pmr::deque<C_Balloon*> mq_balloonsQueue{pooledMemory()};
  int m_burstsNum = 0;
};

}  // namespace game
