/*
 * Lets a character speak with voice, animation and cloud together. recite, ask and tell build on
 * one another, and their length follows the animation, not the voice. The cloud grows and shrinks
 * in routines of its own.
 */
#include "story/kit/speaker.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kCloudRate = 2;

}  // namespace

void Speaker::f_Reset() {
  rest();
  if (mc_TalkCloudScale) mc_TalkCloudScale->object().setLocalScale(flatScale(0));
}

void Speaker::f_ShowTalkCloud() {
  // A null entry keeps the cloud's present picture. Where a picture is given,
  // mh_objTalkCloudSprRend must be set too.
  if (const Picture* picture = mm_talkCloudsBoxSpr.at(indexOf(C_GameScenes::f_GetBoxType()))) {
    mh_objTalkCloudSprRend->picture = picture;
  }
  if (mc_TalkCloudScale) start("showTalkCloud", showTalkCloud());
}

void Speaker::f_HideTalkCloud() {
  if (!mc_TalkCloudScale) return;
  // The pulsing and any unfinished growth have to end first, or they would work against the
  // shrinking on the same scale.
  mc_TalkCloudScale->f_StopScale();
  stop("showTalkCloud");
  start("hideTalkCloud", hideTalkCloud());
}

Routine Speaker::showTalkCloud() {
  co_await resize(mc_TalkCloudScale->object(), Vec3{0}, Vec3{1}, kCloudRate, ease::sinerp);
  mc_TalkCloudScale->f_StartPulsingScale();
}

Routine Speaker::hideTalkCloud() {
  Object& cloud = mc_TalkCloudScale->object();
  co_await resize(cloud, cloud.localScale(), Vec3{0}, kCloudRate, ease::coserp);
}

void Speaker::say(Voice voice) const {
  role_ == Role::cub ? C_Audio::f_PlayVCBear(voice, false) : C_Audio::f_PlayVCSecondary(voice, kOtherVoice, false);
}

Routine Speaker::recite(Line line) {
  say(line.voice);
  co_await perform(mh_skelAnimation, line.animation, line.times);
}

Routine Speaker::ask(Line line) {
  f_ShowTalkCloud();
  co_await recite(line);
  rest();
}

Routine Speaker::tell(Line line) {
  co_await ask(line);
  // Only starts the closing, so tell returns while the cloud is still shrinking.
  f_HideTalkCloud();
}

}  // namespace game
