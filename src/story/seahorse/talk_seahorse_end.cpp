/*
 * Fills in the closing seahorse scene. On start the base scene comes first, then the engine, and
 * last the house gets the design that C_GameScenes holds.
 */
#include "story/seahorse/talk_seahorse_end.h"

#include "shell/audio/sounds.h"
#include "shell/game_scenes.h"

namespace game {

void C_TalkSeahorseEndHouse::f_SetHouse(HouseType _houseType) {
  // The type's index finds the table row, and `this->*` reads that design's pictures from this
  // house's own data.
  const auto& pictures = this->*kHouseDesignPictures.at(indexOf(_houseType)).parts;
  for (size_t part = 0; part < kHousePartCount; ++part) mmh_houseParts[part]->picture = pictures[part];
}

void C_TalkSeahorseEndPlayer::f_PlayScenario(int) {
  start("playScenario", thankAndCelebrate({Voice::ThanksSeahorse, "thanks", 2}));
}

void C_TalkSeahorseEndPlayer::f_EndLevel() {
  cub().loop("happy2");
  animal().loop("happy");
}

void C_TalkSeahorseEnd::f_StartLevel(const SceneArgs& args) {
  TalkScene::f_StartLevel(args);
  mc_TalkSeahorseEngine.f_StartEngine();
  mc_TalkSeahorseEndHouse.f_SetHouse(C_GameScenes::f_GetSeahorseHouse());
}

}  // namespace game
