/*
 * Moves the pirates' ship back and forth between its home and a randomly chosen border, each trip
 * at a new speed, and starts the next trip when it is home. Winning replaces this patrol with an
 * escape to the right, during which the boat turns about, and the level ends when the escape is
 * over.
 */
#include "games/hazard/pirates/pirate_ship.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kHomeX = 1;
constexpr float kGoneX = 2.5f;
constexpr float kFleeSpeed = 0.5f;  // units a second

}  // namespace

void C_PiratesPirateShip::f_ResetShip() {
  object().setPosition2D({kHomeX, f_GetPosition().y});
  // Undoes the scale that turnAbout leaves on the boat after a win.
  mh_objPirateShip.setLocalScale(Vec3{1});
}

C_PiratesPirateShip::Leg C_PiratesPirateShip::f_SetMoveParams() const {
  return {.speed = random().real(m_speedMin, m_speedMax), .side = static_cast<float>(random().side())};
}

Routine C_PiratesPirateShip::move(Leg leg) {
  const Object& border = leg.side < 0 ? mh_objLeftBorder : mh_objRightBorder;
  co_await sailPast(border.position().x, leg.side * leg.speed);
  co_await sailPast(kHomeX, -leg.side * leg.speed);
  f_Move();
}

Routine C_PiratesPirateShip::sailPast(float x, float velocity) {
  // The product is positive while x lies ahead in the direction of travel, so one test serves both
  // ways. Sailing from 1 to -1 at -0.5 gives (-1 - 1) * -0.5 = 1 and goes on; at -1.1 it gives
  // -0.05 and stops. The ship may overshoot by up to one frame's step.
  while ((x - f_GetPosition().x) * velocity > 0) {
    object().translate({velocity * frameTime(), 0, 0});
    co_await nextFrame();
  }
}

void C_PiratesPirateShip::f_RunAway() {
  // The patrol would otherwise go on moving the same object against the escape.
  stopAll();
  start("runAway", runAway());
  start("turnAbout", turnAbout());
}

Routine C_PiratesPirateShip::turnAbout() {
  // Eased at both ends, so that the boat never narrows by much in one frame as it turns.
  co_await resize(mh_objPirateShip, mh_objPirateShip.localScale(), m_fleeingScale, m_turnRate, ease::smooth);
}

Routine C_PiratesPirateShip::runAway() {
  const Vec3 gone{kGoneX, f_GetPosition().y, 0};
  co_await travel(object(), gone, kFleeSpeed);
  C_Audio::f_StopVCBear();
  C_GameScenes::f_GetLevelPirates().f_EndLevel();
}

}  // namespace game
