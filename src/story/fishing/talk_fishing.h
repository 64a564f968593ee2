/*
 * Builds the fishing talk from the story kit: aliases supply the scene, cub and ships, while the
 * player's level step selects one of two scenarios.
 */
#pragma once

#include "story/kit/framing_script.h"
#include "story/kit/talk_scene.h"

namespace game {

using C_TalkFishing = TalkScene;
using C_TalkFishingBear = TalkBear;
using C_TalkFishingShip = SailOutShip;
using C_TalkFishingShipsPool = ShipsPoolOf<C_TalkFishingShip>;

class C_TalkFishingPanda : public Speaker {
 public:
  // "cry1" is the rest loop, so a reset or rest() sets the panda crying again.
  explicit C_TalkFishingPanda(SpeakerData data) : Speaker(data, Role::other, "cry1") {}

  void f_ResetPanda() { f_Reset(); }
};

struct TalkFishingPlayerData {
  // Indexed by _levelStep, so the order must match kBeforeGame and kAfterGame.
  std::array<const Picture*, 2> mm_bucketSpr;  // before the game, and after it
  Sprite& mh_objBucketSprRend;
};

/// The panda has caught nothing.
class C_TalkFishingPlayer : public Behaviour<TalkFishingPlayerData, FramingScript> {
 public:
  using Behaviour::Behaviour;

  void f_SetPlayer(const SceneArgs& args) override;

 private:
  Routine playScenarioStart() override;
  Routine playScenarioEnd() override;
};

}  // namespace game
