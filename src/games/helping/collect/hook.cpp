/*
 * Takes the claw through a throw: out with open jaws, then back, either from full length or from
 * where it grabbed something. Both ways meet in f_ScaleRope(0), and the pull it starts ends by
 * lowering the grab and scaling flags, which lets the next tap through.
 */
#include "games/helping/collect/hook.h"

#include "shell/audio/audio.h"

namespace game {

void C_CollectHook::f_ResetLevel() {
  resetRope();
  mc_Jaws.f_ResetHook();
  m_isGrabbed = false;
  lateUpdate();  // or the claw would catch something where the last visit left it
}

void C_CollectHook::lateUpdate() {
  mh_objHookTransf.setPosition(mh_objHookPointTransf.position());
  mh_objHookTransf.setRotation(mh_objRopeTransf.rotation());
}

void C_CollectHook::f_ScaleRope(float distance) {
  m_isScaling = true;
  if (!isCelebrating()) mh_skelAnimation.loop("catch_things2");
  start("scale", distance != 0 ? throwRope(distance) : pullRope());
}

Routine C_CollectHook::throwRope(float distance) {
  C_Audio::f_PlayTimedLoop(Loop::ScaleRopePlus);
  mc_Jaws.f_OpenHook();
  // A distance of 3 units becomes a rope scale of 6.
  co_await stretch(kScalePerUnit * distance);
  C_Audio::f_StopTimedLoop();
  // Comes last because it starts the pull under "scale", the name this routine was itself started
  // with.
  f_ScaleRope(0);
}

void C_CollectHook::f_Grab() {
  stopAll();  // an earlier grab's wait too, so that two things share one pull back
  C_Audio::f_StopTimedLoop();
  C_Audio::f_PlayFX(Fx::Catch);
  m_isGrabbed = true;
  start("closeHook", closeHook());
}

Routine C_CollectHook::closeHook() {
  mc_Jaws.f_CloseHook();
  // m_isScaling stays up during this wait, so carry() keeps holding the catch and taps still do
  // nothing.
  co_await until([this] { return !mc_Jaws.isClosing(); });
  f_ScaleRope(0);
}

Routine C_CollectHook::pullRope() {
  C_Audio::f_PlayTimedLoop(Loop::ScaleRopeMinus);
  // After a grab, closeHook() has already shut the jaws.
  if (!m_isGrabbed) mc_Jaws.f_CloseHook();
  co_await stretch(0);

  // react() picks its animation by m_isGrabbed, so it has to run before the flag is cleared.
  if (!isCelebrating()) react();
  m_isGrabbed = false;
  resetRope();
  C_Audio::f_StopTimedLoop();
}

void C_CollectHook::react() {
  if (!m_isGrabbed) return mh_skelAnimation.playOnce("catch_things1");
  C_Audio::f_PlayVCBear(anyVoice(random(), Voice::CatchThing_1, Voice::CatchThing_2), false);
  mh_skelAnimation.playOnce("catch_things3");
  mh_skelAnimation.queueLoop("catch_things1");
}

}  // namespace game
