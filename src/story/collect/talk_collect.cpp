/*
 * Plays the scenes on either side of the collecting game: a plea for help before it, and thanks
 * and a departure after it. The level step decides which objects are on show.
 */
#include "story/collect/talk_collect.h"

#include "shell/audio/sounds.h"
#include "shell/common/scene_type.h"

namespace game {
namespace {

constexpr float kTiltRate = 0.25f;  // cycles a second
constexpr Line kPlea{Voice::TalkFoxes, "talk", 3};
constexpr Line kPromise{Voice::BearTalkFoxes};
constexpr Line kThanks{Voice::ThanksFoxes, "thanks", 2};

}  // namespace

Routine C_TalkCollectShip::tilt() {
  while (true) {
    // At 0.25 cycles a second a pass takes four seconds. The curve then starts over, so the hull
    // jumps if its ends differ.
    co_await animate(kTiltRate, [this](float step) { mh_objThisTransf.setLocalRotation(turnZ(m_AnimRot(step))); });
  }
}

void C_TalkCollectPlayer::f_SetPlayer(const SceneArgs& args) {
  // At any other step both sets are hidden.
  mh_objItems.setActive(args._levelStep == kBeforeGame);
  mh_objToys.setActive(args._levelStep == kAfterGame);
  Script::f_SetPlayer(args);
}

Routine C_TalkCollectPlayer::playScenarioStart() { return askForHelp(kPlea, kPromise, SceneType::levelCollect); }

Routine C_TalkCollectPlayer::playScenarioEnd() {
  animal().loop("idle");
  co_await seconds(kPause);
  co_await mc_Animal.recite(kThanks);
  co_await sailAway("bue");
}

}  // namespace game
