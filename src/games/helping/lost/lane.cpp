/*
 * Slides the coast until it reaches its end point, then turns the ship in, whose leaving opens the
 * village scene.
 */
#include "games/helping/lost/lane.h"

#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"

namespace game {

void C_LostShip::f_MoveToEnd() {
  start("moveToEnd",
        sail({.toX = 0.25f, .rate = 0.25f, .shape = ease::linear, .endScale = 0.75f, .leavesAfter = 0.5f}));
}

void C_LostShip::leaveScene() {
  C_GameScenes::f_ChangeScene(SceneType::levelLost, SceneType::levelVillage, kFirstTime, kCompleted);
}

void C_LostLane::f_ResetLevel() {
  // Without this, a slide still running would move the coast on after its return to the origin.
  stopAll();
  object().setPosition(Vec3{0});
}

Routine C_LostLane::move() {
  C_LostShip& ship = mc_LostShipsPool.f_GetCurrentShip();
  co_await ship.cruise(object(), m_endPoint, m_speed, mc_Speedo);
  ship.f_MoveToEnd();
}

}  // namespace game
