/*
 * Runs the opening talk as two routines side by side: one plays the request and answer for the
 * voyage's box, while the other waits until the parcel is aboard, breaks off the talk and plays
 * the farewell. The scene resets or sets up the parcel before it hands the same call to the base
 * scene.
 */
#include "story/start/talk_start.h"

#include "shell/audio/audio.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

/// What the mother asks of the cub for the voyage's box, and what he answers.
struct Errand {
  BoxType box;
  Line request;
  Line answer;
};

constexpr std::array<Errand, kBoxCount> kErrands{{
    {BoxType::box_0, {Voice::MomBox_0, "talk", 2}, {Voice::StartBox_0}},
    {BoxType::box_1, {Voice::MomBox_1, "talk", 2}, {Voice::StartBox_1}},
}};
// The talk picks its row by the box's index: box_1 must give MomBox_1 and StartBox_1.
static_assert(isInEnumOrder(kErrands, &Errand::box));

}  // namespace

void C_TalkStartPlayer::f_PlayScenario(int) {
  mc_TalkStartMomBear.f_SetTalkState(true);  // an eager child need not wait for the talk
  start("waitBox", waitBox());
  start("playScenario_0", playScenario_0());
}

Routine C_TalkStartPlayer::playScenario_0() {
  const Errand& errand = kErrands.at(indexOf(C_GameScenes::f_GetBoxType()));
  co_await seconds(kPause);
  co_await mc_Animal.tell(errand.request);
  co_await mc_Bear.ask(errand.answer);
}

Routine C_TalkStartPlayer::waitBox() {
  co_await until([this] { return mc_TalkStartMomBear.f_GetBoxState(); });
  // The voices are stopped before the farewell begins; in the other order Bye_Mom would be cut off
  // too.
  C_Audio::f_InteruptVCAll();
  breakOff();
  playScenario_2();
}

void C_TalkStartPlayer::playScenario_2() {
  for (Skeleton* bear : {&animal(), &cub()}) {
    bear->playOnce("bye");
    // Idle is queued behind the wave, so it takes over when "bye" has played.
    bear->queueLoop("idle");
  }
  mc_Bear.say(Voice::Bye_Mom);
}

void C_TalkStart::f_ResetLevel() {
  mc_TalkStartMomBear.f_ResetBox();
  TalkScene::f_ResetLevel();
}

void C_TalkStart::f_StartLevel(const SceneArgs& args) {
  mc_TalkStartMomBear.f_SetBox(args._boxType);
  TalkScene::f_StartLevel(args);
}

}  // namespace game
