#include "shell/voyage/sea_ship.h"

#include "shell/audio/audio.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"
#include "shell/voyage/level_sea.h"

namespace game {
namespace {

// The way to the lighthouse starts from rest, as the sea has just stopped. Over its first tenth the ship's speed grows
// smoothly to that of `ease::sinerp` there, and from then on it keeps to that curve's speed, so that it ends a little
// short of it and is scaled up to end at 1.
float fromRest(float step) {
  constexpr float kStartUp = 0.1f;
  const float speedThere = kPi / 2 * std::cos(kPi / 2 * kStartUp);
  const auto startUp = [speedThere](float share) {  // the way made while gathering speed, integral of smoothstep
    return speedThere * kStartUp * share * share * share * (1 - share / 2);
  };
  const auto made = [&](float at) {
    return at < kStartUp ? startUp(at / kStartUp) : startUp(1) + ease::sinerp(at) - ease::sinerp(kStartUp);
  };
  return made(step) / made(1);
}

/// The rightmost that the whole ship shows now, in world x.
float bowOf(const Object& ship) {
  float bow = ship.position().x;
  for (const Renderer* part : ship.findAll<Renderer>()) {
    if (part->isActive()) bow = std::max(bow, part->drawnBounds().max.x);
  }
  return bow;
}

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

// The ship sails 3 units, or less on a narrow screen, so that all of it is still in sight when the ending is asked for.
void C_SeaShip::f_MoveToLighthouse() {
  constexpr float kFarthest = 3;  // units
  constexpr float kLeavesAfter = 0.33f;
  constexpr float kSeaAhead = 0.05f;  // units between the bow and the screen's side at that moment
  const float room = screen().halfWidth() - kSeaAhead - bowOf(mh_objParent);
  const float toX = std::clamp(room / fromRest(kLeavesAfter), 0.0f, kFarthest);
  start("moveToLighthouse", sail({.toX = toX, .rate = 0.125f, .shape = fromRest, .leavesAfter = kLeavesAfter}));
}

void C_SeaShip::f_SetFearAnimation() {
  mc_SeaPlayer.f_InteruptHappy();
  mc_SeaPlayer.cub().loop("fear");
  C_Audio::f_PlayVCBear(Voice::Scream_8, false);
}

void C_SeaShip::leaveScene() {
  const bool isVoyageOver = mc_LevelSea->f_GetCurentGameNumber() == kStopCount;
  const SceneType next = isVoyageOver ? endingOf(C_GameScenes::f_GetBoxType()) : mc_LevelSea->f_GetNextScene();
  C_GameScenes::f_ChangeScene(SceneType::levelSea, next, kFirstTime, kCompleted);
}

}  // namespace game
