/*
 * Plans the voyage and keeps count of the stops done, while the lanes, ship and task bar do the
 * showing. `m_currentGame` ties them together: it picks the next scene, the marker and the lanes'
 * next target.
 */
#include "shell/voyage/level_sea.h"

#include "shell/common/random_pick.h"
#include "shell/voyage/db.h"

namespace game {

void C_LevelSea::f_ResetLevel() {
  f_ResetCurrentGameNumber();
  mc_SeaShipsPool.f_ResetShip();
  mc_Speedo.f_ResetLevel();
  mc_SeaLanes.f_ResetLevel();
  mc_SeaPlayer.f_ResetPlayer();
  mc_SeaTasksBar.f_ResetLevel();
  mc_SeaWeatherFadder.f_ResetWeatherFade();
  mc_NightSky.f_ResetSky();
}

void C_LevelSea::f_StartLevel(const SceneArgs& args) {
  // The plan comes first, as the lanes read it to choose their markers.
  f_CreateGamesSet();
  mc_Speedo.f_Startlevel();
  mc_SeaPlayer.f_SetPlayer(args._boxType);
  mc_SeaShipsPool.f_SetShip(args._shipType);
  mc_SeaLanes.f_StartLevel();
  // Clearing `firstStop_` here, after the plan has used it, limits the request to one voyage.
  if (std::exchange(firstStop_, std::nullopt)) mc_SeaLanes.f_SetPosition(true);
}

// The plan is stored at once, so even a voyage that is given up brings the other variants next time.
void C_LevelSea::f_CreateGamesSet() {
  C_db::GameSet codes = C_db::f_Get();
  std::vector<int> used;
  for (Stop& stop : mm_GamesSet)
    stop = Stop::following(codes[drawUnused(random(), used, mc_SeaLanes.f_GetGamesNumber())]);
  if (firstStop_) putFirst(*firstStop_);
  std::ranges::transform(mm_GamesSet, codes.begin(), &Stop::code);
  C_db::f_Set(codes);
}

// The front stop moves into the place of the one with the same type as `stop`, so each type still
// occurs once.
void C_LevelSea::putFirst(Stop stop) {
  *std::ranges::find(mm_GamesSet, stop.type, &Stop::type) = mm_GamesSet.front();
  mm_GamesSet.front() = stop;
}

void C_LevelSea::f_ReturnToScene(bool _isCompleted) {
  object().setActive(true);
  mc_SeaWeatherFadder.f_ResetWeatherFade();
  if (_isCompleted) {
    // Must come before the count goes up, while `m_currentGame` is still the index of the stop
    // just won.
    mc_SeaLanes.f_GetGameType(m_currentGame).setActive(false);
    f_IncreaseCurrentGameNumber();
    mc_SeaTasksBar.f_UpdateTasks(m_currentGame, f_GetTask());
  } else {
    mc_SeaLanes.f_SetPosition(false);
  }
  mc_SeaLanes.f_Wait();
}

}  // namespace game
