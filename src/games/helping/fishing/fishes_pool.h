#pragma once

#include <list>

#include "engine/scene/pooled_memory.h"
#include "games/helping/fishing/fish.h"
#include "games/helping/fishing/progress_bar.h"

namespace game {

struct FishingFishesPoolData {
  C_FishingNet& mc_FishingNet;
  C_FishingProgressBar& mc_FishingProgressBar;
  std::vector<Template<C_FishingFish>> mh_fishesPrefabs;
  int m_fishesForWin;
  int m_fishesMaxSpawn;  // no fewer than that, because a caught fish never comes back
};

/// Lets the fish out from each side in turn, counts them into the bucket, and ends the game.
class C_FishingFishesPool : public Behaviour<FishingFishesPoolData> {
 public:
  using Behaviour::Behaviour;
  using Side = C_FishingFish::Side;

  void f_ResetPool();
  void f_StartLevel();
  /// The fish waits there for its turn.
  void enqueue(C_FishingFish& fish, Side side) { queueAt(side).push_back(&fish); }

  /// Credits all that the net has caught so far.
  void f_IncreaseCompleted();
  int f_GetFishesNumber() const { return m_fishesForWin; }
  bool isWon() const { return m_fishesCompleted >= m_fishesForWin; }

 private:
  using Queue = std::pmr::list<C_FishingFish*>;

  Queue& queueAt(Side side) { return side == Side::left ? mq_fishesQueueLeft : mq_fishesQueueRight; }
  void f_FillPool();
  void f_FishTimer() { start("fishTimer", fishTimer()); }
  void f_GetFishOut(Side side);
  Routine fishTimer();

  int m_fishesCompleted = 0;
  Queue mq_fishesQueueLeft{pooledMemory()};
  Queue mq_fishesQueueRight{pooledMemory()};
  std::vector<Object*> ml_fishes;
};

}  // namespace game
