#pragma once

#include "story/kit/framing_script.h"
#include "story/kit/talk_scene.h"

namespace game {

using C_TalkCollect = TalkScene;
using C_TalkCollectBear = TalkBear;
using C_TalkCollectShipsPool = ShipsPoolOf<SailOutShip>;

class C_TalkCollectAnimals : public Speaker {
 public:
  explicit C_TalkCollectAnimals(SpeakerData data) : Speaker(data, Role::other, "cry") {}

  void f_ResetAnimals() { f_Reset(); }
};

struct TalkCollectShipData {
  Curve m_AnimRot;  // the hull's angle in degrees, over one cycle from 0 to 1
};

/// A ship that rocks by a curve.
class C_TalkCollectShip : public Behaviour<TalkCollectShipData, SailOutShip> {
 public:
  using Behaviour::Behaviour;

 private:
  Routine tilt() override;
};

struct TalkCollectPlayerData {
  Object& mh_objItems;  // the litter, before the game
  Object& mh_objToys;   // back on the beach, after it
};

/// The foxes' things have fallen in the sea.
class C_TalkCollectPlayer : public Behaviour<TalkCollectPlayerData, FramingScript> {
 public:
  using Behaviour::Behaviour;

  void f_SetPlayer(const SceneArgs& args) override;

 private:
  Routine playScenarioStart() override;
  Routine playScenarioEnd() override;
};

}  // namespace game
