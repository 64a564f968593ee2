/*
 * Runs the storm's pull on the ship as named routines: one drifts the hull to a border while
 * another heels it over and then hands on to an endless rocking. The tilting flag goes up only
 * when the heel is complete, and breakFree() stops the routines and lowers it again.
 */
#include "games/hazard/weather/ship.h"

#include "shell/audio/audio.h"

namespace game {
namespace {

constexpr float kHeel = 20;  // degrees
constexpr float kHeelRate = 2;
constexpr float kRockRate = 0.5f;

/// The mast leans towards `side`.
Quat leaning(int side, float degrees) { return turnZ(-degrees * static_cast<float>(side)); }

}  // namespace

void WeatherShip::f_VertTilt() {
  m_isTilting = false;
  resetPose();
  mc_Tilt.f_Tilt();
}

Routine WeatherShip::moveToBorder(int side) {
  f_Rotate(side);
  const Vec3 target{(side == 1 ? mh_objRightBorder : mh_objLeftBorder).position().x, 0, 0};
  while (distance2D(hull().localPosition(), target) > kArrived) {
    // While the tip state holds, the hull stays put but the loop keeps waiting, so the drift later
    // goes on from the same place.
    if (!mc_Help.f_GetTipState()) {
      hull().setLocalPosition(moveTowards(hull().localPosition(), target, m_speed * frameTime()));
    }
    co_await nextFrame();
  }
  mc_Help.f_StartTimer(WeatherHelp::Mode::reminder);
}

void WeatherShip::f_Rotate(int _side) {
  C_Audio::f_PlayVCBearRandom(Voice::Scream_4, Voice::Scream_9);
  mh_skelAnimationBear.loop("fear");
  start("rotate", rotate(_side));
}

Routine WeatherShip::rotate(int side) {
  co_await animate(kHeelRate, [this, side](float step) {
    // Side 1 turns the hull from 0 to -20 degrees about z, side -1 to +20.
    hull().setLocalRotation(C_Math::QuaternionSmoothStep(kNoRotation, leaning(side, kHeel), step));
  });
  m_isTilting = true;
  f_Tilt(side);
}

void WeatherShip::f_Tilt(int _side) {
  if (mc_Help.isTeaching()) mc_Help.f_StartTimer(WeatherHelp::Mode::tip);
  C_Audio::f_PlayFX(Fx::Rotate);
  start("tilt", rock(_side));
}

Routine WeatherShip::rock(int side) {
  while (true) {
    // The curve adds to the full heel: a value of 5 on side 1 gives -25 degrees.
    co_await animate(kRockRate,
                     [this, side](float step) { hull().setLocalRotation(leaning(side, kHeel + m_AnimRot(step))); });
  }
}

void WeatherShip::breakFree() {
  stopAll();
  m_isTilting = false;
  mc_Help.f_HideHelp();
  C_Audio::f_PlayFX(Fx::RotationReset);
}

void WeatherShip::calmTheCub() {
  C_Audio::f_StopVCBear();
  mh_skelAnimationBear.loop("storm_idle");
}

}  // namespace game
