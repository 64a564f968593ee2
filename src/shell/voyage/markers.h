#pragma once

#include "shell/common/game.h"

// What is seen of each stop from the hub.

namespace game {

/// One variant of a stop's marker. Its object is built switched off, and holds all that the variant shows.
class SeaMarker : public Component {
 public:
  /// Shows it, and prepares what the stop's scenes will read from the run state.
  virtual void f_StartLevel() = 0;

 protected:
  /// Hiding it also ends its routines.
  void show(bool isShown) { object().setActive(isShown); }
};

struct SeaGameTypeData {
  std::vector<SeaMarker*> mmh_objGames;  // by variant
};

/// A stop's marker.
class C_SeaGameType : public Behaviour<SeaGameTypeData> {
 public:
  using Behaviour::Behaviour;

  void f_SetGameType(int variant) { mmh_objGames.at(static_cast<size_t>(variant))->f_StartLevel(); }
};

class C_SeaSeahorse : public SeaMarker {
 public:
  void f_StartLevel() override { f_SetSeaHorse(true); }
  void f_SetSeaHorse(bool _state) { show(_state); }
};

class C_SeaCollect : public SeaMarker {
 public:
  void f_StartLevel() override { f_SetCollect(true); }
  void f_SetCollect(bool _state) { show(_state); }
};

class C_SeaTornado : public SeaMarker {
 public:
  void f_StartLevel() override { f_SetTornadoState(true); }
  void f_SetTornadoState(bool _state) { show(_state); }
};

class C_SeaOctopus : public SeaMarker {
 public:
  void f_StartLevel() override { f_SetOctopus(true); }
  void f_SetOctopus(bool _state) { show(_state); }
};

/// By `PassangerType`.
using MarkerAnimals = std::array<Object*, kPassangerCount>;

struct SeaLostData {
  MarkerAnimals mmh_objAnimals;
};

class C_SeaLost : public Behaviour<SeaLostData, SeaMarker> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel() override;

 private:
  void f_SetAnimal(PassangerType animal);
};

struct SeaDrownData {
  MarkerAnimals mmh_objAnimals;
  std::array<Object*, std::tuple_size_v<AnimalTrio>> mmh_objPoints;  // by place in the drown array
};

/// Chooses the three animals that are to be rescued.
class C_SeaDrown : public Behaviour<SeaDrownData, SeaMarker> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel() override;

 private:
  void f_SetAnimals(const AnimalTrio& animals);
};

struct SeaFishingData {
  Sprite& mh_objBucketSprRend;
  std::array<const Picture*, 2> mm_bucketSprites;
};

class C_SeaFishing : public Behaviour<SeaFishingData, SeaMarker> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel() override;
  void f_SetFishing(bool isFinished) { mh_objBucketSprRend.picture = mm_bucketSprites[isFinished ? 1 : 0]; }
};

struct RobbersData {
  Sprite& mh_objTalkCloudSprRend;
  std::array<const Picture*, kBoxCount> mm_talkClouds;
};

/// The marker of those who are after the gift box, which their speech cloud shows.
class RobbersMarker : public Behaviour<RobbersData, SeaMarker> {
 public:
  using Behaviour::Behaviour;

 protected:
  void showWithWish(bool isShown);
};

class C_SeaCrabs : public RobbersMarker {
 public:
  using RobbersMarker::RobbersMarker;

  void f_StartLevel() override { f_SetCrabs(true); }
  void f_SetCrabs(bool _state) { showWithWish(_state); }
};

struct SeaPiratesData {
  Object& mh_objWavesTransf;
};

class C_SeaPirates : public Behaviour<SeaPiratesData, RobbersMarker> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel() override { f_SetPiratesShip(true); }
  void f_SetPiratesShip(bool _state) { showWithWish(_state); }

 private:
  void onEnable() override { f_MoveWaves(); }
  void f_MoveWaves() { start("moveWaves", moveWaves()); }
  Routine moveWaves();
};

struct SeaStormData {
  Skeleton& mh_skeletonAnimation;
};

class C_SeaStorm : public Behaviour<SeaStormData, SeaMarker> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel() override { f_SetStormState(true); }
  void f_SetStormState(bool _state) { show(_state); }

 private:
  void onEnable() override { f_Lightning(); }
  void f_Lightning() { start("lightning", lightning()); }
  Routine lightning();
};

}  // namespace game
