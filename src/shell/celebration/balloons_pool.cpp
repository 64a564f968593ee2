/*
 * Runs the balloons in bursts. Each burst adds new balloons to the queue, releases them one a
 * frame, pauses, and then starts the next through f_Wait until three are done. Balloons that
 * finish their rise queue up again, so a burst may also use those of an earlier one.
 */
#include "shell/celebration/balloons_pool.h"

#include "shell/audio/audio.h"

namespace game {
namespace {

constexpr int kBursts = 3;
constexpr int kBalloonsInBurst = 15;
constexpr float kPauseAfterBurst = 4;  // seconds

}  // namespace

void C_BalloonsPool::f_Activate() {
  f_ActivateBalloons();
  f_ActivateConfetti();
  C_Audio::f_PlayFX(Fx::EndingFX);
}

void C_BalloonsPool::f_Deactivate() {
  f_DeactivateBalloons();
  f_DeactivateConfetti();
}

void C_BalloonsPool::f_ActivateBalloons() {
  f_FillPool();
  start("activateBallons", activateBallons());
}

// The routines stop first, so that none can take a balloon that is about to be destroyed. The
// queue only borrows its pointers and must be emptied along with the list.
void C_BalloonsPool::f_ResetPool() {
  stopAll();
  for (Object* balloon : ml_balloons) balloon->destroy();
  ml_balloons.clear();
  mq_balloonsQueue.clear();
  m_burstsNum = 0;
}

// Kinds alternate in the queue: three kinds with two of each leave as 0, 1, 2, 0, 1, 2.
void C_BalloonsPool::f_FillPool() {
  int order = 0;
  for (int set = 0; set < m_balloonsOfEachType; ++set) {
    for (size_t kind = 0; kind < mm_BalloonsPref.size(); ++kind) {
      C_Balloon& balloon =
          object().instantiate(mm_BalloonsPref[kind], "objBalloon_" + std::to_string(kind) + std::to_string(set));
      balloon.f_SetBallonsPool(*this);
      balloon.f_SetRandomPosition();
      balloon.setSortingOrder(order++);
      ml_balloons.push_back(&balloon.object());
      f_EnqueueBalloon(balloon);
    }
  }
}

// The queue must not be empty; activateBallons tests it before each call.
C_Balloon& C_BalloonsPool::f_DequeueBalloon() {
  C_Balloon& balloon = *mq_balloonsQueue.front();
  mq_balloonsQueue.pop_front();
  return balloon;
}

Routine C_BalloonsPool::activateBallons() {
  // A frame with an empty queue releases nothing and is not counted, so the burst waits for
  // balloons to come back.
  for (int released = 0; released < kBalloonsInBurst;) {
    if (!mq_balloonsQueue.empty()) {
      f_DequeueBalloon().f_MoveUp();
      ++released;
    }
    co_await nextFrame();
  }
  co_await seconds(kPauseAfterBurst);
  ++m_burstsNum;
  f_Wait();
}

void C_BalloonsPool::f_Wait() {
  if (m_burstsNum < kBursts) start("wait", wait());
}

Routine C_BalloonsPool::wait() {
  while (m_currentlyOnScene >= m_maxOnScene) co_await nextFrame();
  f_ActivateBalloons();
}

void C_BalloonsPool::update() {
  if (pointer().pressed) f_ShootBalloon(pointer().position);
}

// Only the balloon drawn in front of all else at the finger: a button over it takes the press alone.
void C_BalloonsPool::f_ShootBalloon(Vec2 _mousePosition) {
  const Hits hits = hitsAt(_mousePosition);
  if (const Collider* balloon = hits.tagged("balloon")) balloon->object().find<C_Balloon>()->f_BlowUpBallon();
}

}  // namespace game
