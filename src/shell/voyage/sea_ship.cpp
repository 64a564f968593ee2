#include "shell/voyage/sea_ship.h"

#include "shell/audio/audio.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"
#include "shell/voyage/level_sea.h"

namespace game {
namespace {

SceneType endingFor(BoxType box) { return box == BoxType::box_0 ? SceneType::talkEndBox0 : SceneType::talkEndBox1; }

}  // namespace

void C_SeaShip::onEnable() {
  mc_SeaPlayer.cub().loop("idle");
  f_StartTilting();
}

void C_SeaShip::f_MoveToEnd(size_t gameNumber) {
  switch (mc_LevelSea->f_GetGamesSet().at(gameNumber).type) {
    case StopType::StormOrTornado:
      f_SetFearAnimation();
      start("moveOutOfBorders", sail({.toX = 2.5f, .rate = 0.25f, .shape = ease::linear, .leavesAfter = 0.5f}));
      mc_SeaWeatherFadder.f_StartWeatherFade();
      break;
    case StopType::CrabsOrPirates: {
      f_SetFearAnimation();
      const Range spray{mh_splatters ? mh_splatters->localScale().x : 1, 1};
      start("moveSlowDown",
            sail({.toX = 0.5f, .rate = 0.5f, .shape = ease::sinerp, .spray = spray, .leavesAfter = 0.5f}));
      break;
    }
    default:
      start("moveToEnd",
            sail({.toX = 0.25f, .rate = 0.25f, .shape = ease::sinerp, .endScale = 0.85f, .leavesAfter = 0.33f}));
  }
}

void C_SeaShip::f_MoveToLighthouse() {
  start("moveToLighthouse", sail({.toX = 3, .rate = 0.125f, .shape = ease::sinerp, .leavesAfter = 0.33f}));
}

void C_SeaShip::f_SetFearAnimation() {
  mc_SeaPlayer.f_InteruptHappy();
  mc_SeaPlayer.cub().loop("fear");
  C_Audio::f_PlayVCBear(Voice::Scream_8, false);
}

void C_SeaShip::leaveScene() {
  const bool isVoyageOver = mc_LevelSea->f_GetCurentGameNumber() == kStopCount;
  const SceneType next = isVoyageOver ? endingFor(C_GameScenes::f_GetBoxType()) : mc_LevelSea->f_GetNextScene();
  C_GameScenes::f_ChangeScene(SceneType::levelSea, next, kFirstTime, kCompleted);
}

}  // namespace game
