#include "story/start/talk_start.h"

#include "shell/audio/audio.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

// By `BoxType`.
constexpr std::array<Line, kBoxCount> kErrands{{{Voice::MomBox_0, "talk", 2}, {Voice::MomBox_1, "talk", 2}}};
constexpr std::array<Line, kBoxCount> kAnswers{{{Voice::StartBox_0}, {Voice::StartBox_1}}};

}  // namespace

void C_TalkStartPlayer::f_PlayScenario(int) {
  mc_TalkStartMomBear.f_SetTalkState(true);  // an eager child need not wait for the talk
  start("waitBox", waitBox());
  start("playScenario_0", playScenario_0());
}

Routine C_TalkStartPlayer::playScenario_0() {
  const size_t box = indexOf(C_GameScenes::f_GetBoxType());
  co_await seconds(kPause);
  co_await mc_Animal.tell(kErrands.at(box));
  co_await mc_Bear.ask(kAnswers.at(box));
}

Routine C_TalkStartPlayer::waitBox() {
  co_await until([this] { return mc_TalkStartMomBear.f_GetBoxState(); });
  C_Audio::f_InteruptVCAll();
  breakOff();
  playScenario_2();
}

void C_TalkStartPlayer::playScenario_2() {
  for (Skeleton* bear : {&animal(), &cub()}) {
    bear->playOnce("bye");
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
