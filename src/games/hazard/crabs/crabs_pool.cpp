/*
 * Creates the level's crabs up front and releases them in random batches, one at once and then one
 * per period while there is room. The reef's queue holds crab numbers, which index mmc_CrabsCrab,
 * so it must be filled before f_StartLevel() runs.
 */
#include "games/hazard/crabs/crabs_pool.h"

#include "shell/game_scenes.h"

namespace game {

void C_CrabsPool::f_ResetPool() {
  m_completed = m_currOnScene = 0;
  for (C_CrabsCrab* crab : mmc_CrabsCrab) crab->object().destroy();
  mmc_CrabsCrab.clear();
}

void C_CrabsPool::f_StartLevel(ShipType shipType) {
  m_shipType = shipType;
  f_FillPool();
  f_Out();
  start("countTime", countTime());
}

void C_CrabsPool::f_FillPool() {
  for (size_t number = 0; number < m_maxSpawn; ++number) {
    const auto& prefab = mmh_CrabsPrefabs[random().index(mmh_CrabsPrefabs.size())];
    C_CrabsCrab& crab = object().instantiate(prefab, "crab_" + std::to_string(number), false);
    crab.f_GetMeshRenderer().sorting = {Layer::Crabs, static_cast<int>(number)};
    crab.f_SetCorners(*mmc_Corners.at(indexOf(m_shipType)));
    // Crabs 0 to 3 take lanes 0 to 3, and crab 4 starts again at lane 0.
    crab.f_SetLinePoints(number % kLaneCount);
    mmc_CrabsCrab.push_back(&crab);
  }
}

// A batch that would pass the cap is cut to one short of it.
Routine C_CrabsPool::countTime() {
  while (true) {
    co_await countDown(m_period);
    if (m_currOnScene < m_maxOnScene) {
      const int room = m_maxOnScene - m_currOnScene;
      const int batch = drawBatch();
      // With room for 2, a batch of 3 is cut to 1; with room for 1, a batch of 2 or 3 lets none
      // out this time.
      release(batch > room ? room - 1 : batch);
    }
    co_await nextFrame();
  }
}

int C_CrabsPool::drawBatch() const {
  constexpr int kLargestBatch = 3;
  return random().integer(1, kLargestBatch + 1);
}

void C_CrabsPool::release(int count) {
  const auto& queue = mc_CrabsReefLanes.f_GetQueue();
  for (; count > 0 && !queue.empty(); --count) {
    f_GetCrab(queue.front()).f_MoveToPoint(1);
    mc_CrabsReefLanes.f_DeQueue();
    ++m_currOnScene;
  }
}

void C_CrabsPool::f_UpdatePoints() {
  for (C_CrabsCrab* crab : mmc_CrabsCrab) {
    // A freed stop goes to the lowest-numbered crab waiting for it, as moveOn() marks it taken at
    // once.
    if (crab->isActive() && !crab->f_GetIsCatched() && !crab->f_GetMovingState()) crab->moveOn();
  }
}

// A bubble still in flight can catch one more after the win, which must not end the game again.
void C_CrabsPool::f_IncreaseCompleted() {
  mc_CrabsProgressBar.f_IncreaseValue(++m_completed);
  if (m_completed == m_maxPerLevel) C_GameScenes::f_GetLevelCrabs().f_EndLevel();
}

}  // namespace game
