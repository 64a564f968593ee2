/*
 * Creates the fish, releases them on a timer and keeps the score. Each fish waits in the queue of
 * its side, and puts itself back into one after a crossing. Credits arrive through
 * f_IncreaseCompleted, and once they reach the target fishTimer leaves its loop and ends the
 * level.
 */
#include "games/helping/fishing/fishes_pool.h"

#include "shell/game_scenes.h"

namespace game {

void C_FishingFishesPool::f_ResetPool() {
  m_fishesCompleted = 0;
  // The queues hold plain pointers to the fish, so they are emptied along with the objects
  // destroyed below.
  mq_fishesQueueLeft.clear();
  mq_fishesQueueRight.clear();
  for (Object* fish : ml_fishes) fish->destroy();
  ml_fishes.clear();
}

void C_FishingFishesPool::f_StartLevel() {
  f_FillPool();
  f_FishTimer();
}

void C_FishingFishesPool::f_FillPool() {
  for (int id = 0; id < m_fishesMaxSpawn; ++id) {
    const auto& kind = mh_fishesPrefabs.at(random().index(mh_fishesPrefabs.size()));
    C_FishingFish& fish = object().instantiate(kind, "fish_" + std::to_string(id), false);
    const Side side = id % 2 == 0 ? Side::left : Side::right;
    fish.f_SetLayer(id);
    fish.f_SetSide(side);
    enqueue(fish, side);
    ml_fishes.push_back(&fish.object());
  }
}

Routine C_FishingFishesPool::fishTimer() {
  constexpr float kInterval = 2;  // seconds
  Side side = Side::left;
  for (float time = 0; !isWon();) {
    time += frameTime();
    if (time >= kInterval) {
      time = 0;
      // The side changes before the release, so the first fish comes from the right after two
      // seconds. If that queue is empty, the turn passes unused.
      side = side == Side::left ? Side::right : Side::left;
      f_GetFishOut(side);
    }
    co_await nextFrame();
  }
  C_GameScenes::f_GetLevelFishing().f_EndLevel();
}

void C_FishingFishesPool::f_GetFishOut(Side side) {
  Queue& queue = queueAt(side);
  if (queue.empty()) return;
  C_FishingFish& fish = *queue.front();
  queue.pop_front();
  fish.f_MoveFish();
}

void C_FishingFishesPool::f_IncreaseCompleted() {
  if (isWon()) return;
  const int fishes = mc_FishingNet.f_GetCatchedNumber();
  // Cleared on reading, so that no fish is credited twice: if three were caught, the first call
  // adds 3 and the next adds 0.
  mc_FishingNet.f_ResetCatchedNumber();
  m_fishesCompleted += fishes;
  mc_FishingProgressBar.f_IncreaseValue(fishes);
}

}  // namespace game
